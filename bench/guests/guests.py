#!/usr/bin/env python3
"""Signs guests in to the local server over loopback and keeps them on line.

Each guest opens a socket, sends a guest "auth" and waits for its answer; at most --concurrency
sign-ins are under way at once, as a steady stream of newcomers would be. Once every guest is on
line (or --limit-s has passed) the guests stay connected, reading what the server pushes, for
--idle-s seconds, while the server's CPU time is read from /proc. Prints one JSON line.

A guest on line reads nothing more until the others of its share are on line too: what the
server pushes meanwhile (the count of players on line, once a second, to every guest) waits in
its socket. One Python process reading 10,000 sockets a second would otherwise be busy long
enough for the sign-ins waiting behind it to measure the client, not the server. The guests are
shared among --workers processes, each with an event loop of its own; their CPU time is reported
beside the server's.
"""
import argparse
import asyncio
import json
import multiprocessing
import os
import resource
import statistics
import sys
import time

END = b"\x03"
AUTH = json.dumps({"id": 1, "method": "auth", "params": ["AND", "0.0.11", "2016.02.16", ""]}).encode()


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    # utime and stime, the 14th and 15th fields, counted after the command's closing bracket.
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


class Guest(asyncio.Protocol):
    """One guest's socket: sends the "auth" once connected, then reads until its answer comes and
    drains whatever follows. A protocol's callbacks cost far less than a stream's coroutines."""

    def __init__(self, answered):
        self.answered = answered
        self.pending = b""
        self.transport = None

    def connection_made(self, transport):
        self.transport = transport
        transport.write(AUTH)

    def data_received(self, data):
        if self.answered.done():
            return
        self.pending += data
        *messages, self.pending = self.pending.split(END)
        try:
            if any(json.loads(message).get("id") == 1 for message in messages):
                self.pending = b""
                self.answered.set_result(None)
                # Until everyone of its share is on line, what the server pushes waits in the socket.
                self.transport.pause_reading()
        except ValueError as error:
            self.answered.set_exception(error)

    def connection_lost(self, exc):
        if not self.answered.done():
            self.answered.set_exception(ConnectionError("closed before the answer"))


async def sign_in(host, port):
    loop = asyncio.get_running_loop()
    started = time.monotonic()
    answered = loop.create_future()
    transport, _ = await loop.create_connection(lambda: Guest(answered), host, port)
    try:
        await answered
    except BaseException:
        transport.close()
        raise
    return time.monotonic() - started, transport


async def sign_in_share(host, port, guests, concurrency, deadline):
    latencies = []
    transports = []
    failures = 0
    gate = asyncio.Semaphore(concurrency)

    async def one():
        nonlocal failures
        async with gate:
            if time.monotonic() > deadline:
                return
            try:
                latency, transport = await asyncio.wait_for(sign_in(host, port), max(0.1, deadline - time.monotonic()))
                latencies.append(latency)
                transports.append(transport)
            except (OSError, asyncio.TimeoutError, ValueError):
                failures += 1

    await asyncio.gather(*(one() for _ in range(guests)))
    return latencies, failures, transports


async def worker_main(connection, host, port, guests, concurrency, deadline):
    latencies, failures, transports = await sign_in_share(host, port, guests, concurrency, deadline)
    for transport in transports:
        transport.resume_reading()
    connection.send((latencies, failures))
    # On line, reading the server's pushes, until told to go.
    told = asyncio.Event()
    asyncio.get_running_loop().add_reader(connection.fileno(), told.set)
    await told.wait()
    for transport in transports:
        transport.close()


def worker(connection, host, port, guests, concurrency, deadline):
    asyncio.run(worker_main(connection, host, port, guests, concurrency, deadline))


def shares(total, parts):
    return [total // parts + (1 if part < total % parts else 0) for part in range(parts)]


def run(options):
    workers = max(1, min(options.workers, options.guests, options.concurrency))
    deadline = time.monotonic() + options.limit_s
    processes = []
    for guests, concurrency in zip(shares(options.guests, workers), shares(options.concurrency, workers)):
        ours, theirs = multiprocessing.Pipe()
        process = multiprocessing.Process(target=worker, args=(theirs, options.host, options.port, guests, concurrency, deadline),
                                          daemon=True)
        processes.append((process, ours))

    cpu_start = cpu_seconds(options.server_pid)
    wall_start = time.monotonic()
    for process, _ in processes:
        process.start()
    latencies = []
    failures = 0
    for _, connection in processes:
        share_latencies, share_failures = connection.recv()
        latencies += share_latencies
        failures += share_failures
    sign_in_s = time.monotonic() - wall_start
    sign_in_cpu = cpu_seconds(options.server_pid) - cpu_start
    sign_in_client_cpu = sum(cpu_seconds(process.pid) for process, _ in processes)

    time.sleep(options.settle_s)
    idle_cpu_start = cpu_seconds(options.server_pid)
    idle_client_cpu_start = sum(cpu_seconds(process.pid) for process, _ in processes)
    idle_wall_start = time.monotonic()
    time.sleep(options.idle_s)
    idle_wall = time.monotonic() - idle_wall_start
    idle_percent = 100 * (cpu_seconds(options.server_pid) - idle_cpu_start) / idle_wall
    idle_client_percent = 100 * (sum(cpu_seconds(process.pid) for process, _ in processes) - idle_client_cpu_start) / idle_wall
    for process, connection in processes:
        connection.send("go")
    for process, _ in processes:
        process.join()

    signed = len(latencies)
    result = {
        "wanted": options.guests,
        "signed": signed,
        "failed": failures,
        "workers": workers,
        "sign_in_s": round(sign_in_s, 3),
        "sign_in_cpu_s": round(sign_in_cpu, 3),
        "sign_in_client_cpu_s": round(sign_in_client_cpu, 3),
        "idle_percent": round(idle_percent, 3),
        "idle_client_percent": round(idle_client_percent, 3),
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
    parser.add_argument("--workers", type=int, default=2, help="processes the guests are shared among")
    parser.add_argument("--limit-s", type=float, default=120, help="bound on the signing in")
    parser.add_argument("--settle-s", type=float, default=2, help="wait before the idle measurement")
    parser.add_argument("--idle-s", type=float, default=10)
    options = parser.parse_args()
    if options.host not in ("127.0.0.1", "::1", "localhost"):
        sys.exit("guests: loopback only")
    options.guests = max(1, min(options.guests, 20000))
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, min(hard, options.guests + 100)), hard))
    run(options)


if __name__ == "__main__":
    main()
