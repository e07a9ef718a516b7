#!/usr/bin/env python3
"""Records the seed corpus of the receive path's fuzz target: every message the local server
sends to a guest who signs in, enters a hall, opens a table, plays the bot and also asks for
things it may not (a second sign-in, shots out of turn, a wrong fleet), each kept as one input in
both forms of the target (a raw stream and, for pushes and answers, a typed message).

usage: fuzz/record_seeds.py build/server/tidewarden-server fuzz/corpus
"""
import hashlib
import json
import os
import socket
import subprocess
import sys
import time

END = b"\x03"
FLEET = [4, 0, 0, 3, 5, 0, 3, 20, 0, 2, 24, 0, 2, 27, 0, 2, 40, 0, 1, 43, 0, 1, 45, 0, 1, 47, 0, 1, 49, 0]
RAW_WHOLE = bytes([254, 4])   # one arrival, then 100 ms of the clock
RAW_BYTES = bytes([0, 4])     # one byte per arrival
TYPED = bytes([1, 40])        # a typed message, then one second of the clock


class Player:
    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port))
        self.sock.settimeout(0.2)
        self.buffer = b""
        self.next_id = 1
        self.calls = {}
        self.frames = []

    def call(self, method, params):
        self.calls[self.next_id] = method
        self.sock.sendall(json.dumps({"method": method, "params": params, "id": self.next_id}).encode())
        self.next_id += 1

    def read(self, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            try:
                chunk = self.sock.recv(65536)
            except socket.timeout:
                continue
            if not chunk:
                break
            self.buffer += chunk
            while END in self.buffer:
                frame, self.buffer = self.buffer.split(END, 1)
                self.frames.append(frame)

    def saw(self, method):
        return any(json.loads(frame).get("method") == method for frame in self.frames)


def typed_seed(frame, calls):
    message = json.loads(frame)
    if "method" in message:
        kind, method, value = "p", message["method"], message.get("params")
    elif message.get("id") in calls:
        method = calls[message["id"]]
        kind, value = ("r", message["result"]) if "result" in message else ("e", message.get("error"))
    else:
        return None
    return TYPED + (kind + method + "\n" + json.dumps(value, separators=(",", ":"))).encode()


# Messages of the real server that the local one never sends, in the form the client's tests know.
UNSENT = [
    ("p", "setTournaments", [{"id": 3, "name": "{\"en_EN\":\"Cup\"}", "fee": 150, "startMoney": 100,
                              "rejoinFeeRise": 0.5, "beginTime": 1699996400000, "endTime": 1700003600000,
                              "isActive": True, "prizes": [{"money": 1000, "jackpot": 0.5}, {"money": 500}]}]),
    ("p", "updateJackpot", [3, 125000]),
    ("p", "tournamentFinished", [3]),
    ("p", "tournamentWin", [7, 3, 1, 1000]),
    ("r", "enterTournament", True),
    ("r", "joinTournament", {"money": 100}),
    ("p", "updateMultiplier", [2]),
    ("p", "updateVIP", [{"vip": True, "vipTime": 86400000}]),
    ("p", "setProducts", [{"id": 1, "money": 5000, "price": 0.99, "type": 1}]),
    ("p", "chipsPurchased", [{"money": 5000, "receipt": "r1"}]),
    ("p", "vipPurchased", [{"vipTime": 86400000}]),
    ("p", "setPopups", [{"id": 1, "type": "banner"}]),
    ("p", "notification", [5, {"type": 1, "text": "Hello"}]),
    ("p", "haveFreeGifts", [True]),
    ("p", "setMyRanks", [{"top": 1, "place": 3}]),
    ("p", "updateMyRanks", [{"top": 1, "place": 2}]),
    ("p", "setLogLevel", [3]),
    ("p", "setTempAuthToken", ["temp"]),
    ("p", "startSingleGame", [{"id": 9, "bet": 0}]),
    ("p", "singleGameResult", [1, 2]),
    ("p", "startTournamentGame", [{"id": 10, "bet": 0, "tournamentId": 3}]),
    ("e", "buy", {"code": 402, "message": "No money"}),
]


def save(folder, seed):
    name = hashlib.sha1(seed).hexdigest()
    with open(os.path.join(folder, name), "wb") as out:
        out.write(seed)


def main():
    server_binary, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    server = subprocess.Popen([server_binary, "--port", "0", "--http-port", "0", "--bot-delay-ms", "200",
                               "--bot-think-ms", "50", "--seed", "7", "--notice", "Welcome aboard"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        ports = server.stdout.readline().split()
        port = int(next(word for word in ports if word.isdigit()))
        player = Player(port)
        player.call("auth", ["AND", "0.0.11", "2016.02.16", ""])
        player.read(0.5)
        player.call("fire", [5])
        player.call("enterHall", [1])
        player.read(0.3)
        player.call("createTable", [])
        player.read(1.5)
        player.call("deployShips", FLEET[:6])
        player.call("deployShips", FLEET)
        player.read(0.5)
        for cell in list(range(0, 100, 7)) + list(range(100)):
            if player.saw("gameResult"):
                break
            player.call("fire", [cell])
            player.read(0.1)
        player.call("fire", [300])
        player.call("surrender", [])
        player.read(0.5)
        stream = b""
        for frame in player.frames:
            save(folder, RAW_WHOLE + frame)
            typed = typed_seed(frame, player.calls)
            if typed:
                save(folder, typed)
            stream += frame + END
        for kind, method, value in UNSENT:
            save(folder, TYPED + (kind + method + "\n" + json.dumps(value, separators=(",", ":"))).encode())
        save(folder, RAW_BYTES + stream[:600])
        save(folder, RAW_WHOLE + stream)
        print(f"{len(player.frames)} messages recorded into {folder}")
    finally:
        server.kill()


if __name__ == "__main__":
    main()
