#!/usr/bin/env python3
"""Signs guests in to the local server over loopback and keeps them on line.

Each guest opens a socket, sends a guest "auth" and waits for its answer; at most --concurrency
sign-ins are under way at once, as a steady stream of newcomers would be. Once every guest is on
line (or --limit-s has passed) the guests stay connected, reading what the server pushes, for
--idle-s seconds, while the server's CPU time is read from /proc. Prints one JSON line.
"""
import argparse
import asyncio
import json
import os
import resource
import statistics
import sys
import time

END = b"\x03"


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    # utime and stime, the 14th and 15th fields, counted after the command's closing bracket.
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


class Guest:
    def __init__(self, host, port):
        self.host = host
        self.port = port
        self.writer = None
        self.reader_task = None

    async def sign_in(self):
        started = time.monotonic()
        reader, self.writer = await asyncio.open_connection(self.host, self.port)
        request = {"id": 1, "method": "auth", "params": ["AND", "0.0.11", "2016.02.16", ""]}
        self.writer.write(json.dumps(request).encode())
        pending = b""
        while True:
            chunk = await reader.read(65536)
            if not chunk:
                raise ConnectionError("closed before the answer")
            pending += chunk
            *messages, pending = pending.split(END)
            if any(json.loads(message).get("id") == 1 for message in messages):
                break
        elapsed = time.monotonic() - started
        self.reader_task = asyncio.ensure_future(self.drain(reader))
        return elapsed

    async def drain(self, reader):
        while await reader.read(65536):
            pass

    def close(self):
        if self.reader_task:
            self.reader_task.cancel()
        if self.writer:
            self.writer.close()


async def run(options):
    guests = [Guest(options.host, options.port) for _ in range(options.guests)]
    latencies = []
    failures = 0
    gate = asyncio.Semaphore(options.concurrency)
    deadline = time.monotonic() + options.limit_s

    async def one(guest):
        nonlocal failures
        async with gate:
            if time.monotonic() > deadline:
                return
            try:
                latencies.append(await asyncio.wait_for(guest.sign_in(), max(0.1, deadline - time.monotonic())))
            except (OSError, asyncio.TimeoutError, ValueError):
                failures += 1

    cpu_start = cpu_seconds(options.server_pid)
    wall_start = time.monotonic()
    await asyncio.gather(*(one(guest) for guest in guests))
    sign_in_s = time.monotonic() - wall_start
    sign_in_cpu = cpu_seconds(options.server_pid) - cpu_start

    await asyncio.sleep(options.settle_s)
    idle_cpu_start = cpu_seconds(options.server_pid)
    idle_wall_start = time.monotonic()
    await asyncio.sleep(options.idle_s)
    idle_percent = 100 * (cpu_seconds(options.server_pid) - idle_cpu_start) / (time.monotonic() - idle_wall_start)
    for guest in guests:
        guest.close()

    signed = len(latencies)
    result = {
        "wanted": options.guests,
        "signed": signed,
        "failed": failures,
        "sign_in_s": round(sign_in_s, 3),
        "sign_in_cpu_s": round(sign_in_cpu, 3),
        "idle_percent": round(idle_percent, 3),
    }
    if latencies:
        result["median_ms"] = round(1000 * statistics.median(latencies), 2)
        result["p99_ms"] = round(1000 * percentile(latencies, 0.99), 2)
        result["idle_percent_per_1000"] = round(idle_percent * 1000 / signed, 3)
    print(json.dumps(result), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--server-pid", type=int, required=True)
    parser.add_argument("--guests", type=int, default=10000)
    parser.add_argument("--concurrency", type=int, default=20)
    parser.add_argument("--limit-s", type=float, default=120, help="bound on the signing in")
    parser.add_argument("--settle-s", type=float, default=2, help="wait before the idle measurement")
    parser.add_argument("--idle-s", type=float, default=10)
    options = parser.parse_args()
    if options.host not in ("127.0.0.1", "::1", "localhost"):
        sys.exit("guests: loopback only")
    options.guests = max(1, min(options.guests, 20000))
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, min(hard, options.guests + 100)), hard))
    asyncio.run(run(options))


if __name__ == "__main__":
    main()
