#!/usr/bin/env python3
"""Synthesises the client's sound effects (art/sounds/<name>.wav: mono, 22050 Hz, 16-bit) and
the lobby music (content/tidewarden/assets/sounds/lobby.mp3, a 32-second loop).

Run from anywhere: python3 art/tools/make_sounds.py
Only the standard library makes the sounds; the music is encoded with lame (apt-get install lame).
The outputs are committed, nothing runs at build time. A fixed seed keeps every run identical.
"""

import math
import os
import random
import struct
import subprocess
import tempfile
import wave

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SOUNDS = os.path.join(ROOT, "art", "sounds")
MUSIC = os.path.join(ROOT, "content", "tidewarden", "assets", "sounds", "lobby.mp3")
RATE = 22050

rng = random.Random(20160216)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def note(name):
    """Frequency of a note such as "C4", "F#5" or "Bb3"."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    semitone = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semitone -= 1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semitone
    return 440.0 * 2 ** ((midi - 69) / 12)


def mix(target, source, start=0.0, gain=1.0):
    offset = int(start * RATE)
    if len(target) < offset + len(source):
        target.extend([0.0] * (offset + len(source) - len(target)))
    for i, value in enumerate(source):
        target[offset + i] += value * gain
    return target


def envelope(samples, attack=0.005, decay=0.1, hold=0.0):
    """Rises in attack seconds, holds, then falls exponentially with the time constant decay."""
    out = []
    a = max(1, int(attack * RATE))
    h = int(hold * RATE)
    for i, value in enumerate(samples):
        if i < a:
            g = i / a
        elif i < a + h:
            g = 1.0
        else:
            g = math.exp(-(i - a - h) / (decay * RATE))
        out.append(value * g)
    return out


def fade_out(samples, seconds=0.02):
    n = min(len(samples), int(seconds * RATE))
    for i in range(n):
        samples[len(samples) - n + i] *= 1 - (i + 1) / n
    return samples


def tone(freq, seconds, partials=((1, 1.0),), vibrato=0.0, vibrato_rate=5.0, glide_to=None):
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if glide_to is None else freq * (glide_to / freq) ** (i / n)
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * vibrato_rate * t) * min(1.0, t / 0.15)
        phase += 2 * math.pi * f / RATE
        out.append(sum(a * math.sin(k * phase) for k, a in partials))
    return out


def noise(seconds):
    return [rng.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def low_pass(samples, cutoff):
    alpha = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for value in samples:
        y += alpha * (value - y)
        out.append(y)
    return out


def high_pass(samples, cutoff):
    low = low_pass(samples, cutoff)
    return [a - b for a, b in zip(samples, low)]


def sweep_low_pass(samples, start, end):
    """A low-pass whose cutoff moves from start to end Hz over the sound (a boom that darkens)."""
    out, y = [], 0.0
    n = len(samples)
    for i, value in enumerate(samples):
        cutoff = start * (end / start) ** (i / n)
        alpha = 1 - math.exp(-2 * math.pi * cutoff / RATE)
        y += alpha * (value - y)
        out.append(y)
    return out


def pluck(freq, seconds, brightness=0.5):
    """A plucked string (Karplus-Strong)."""
    period = max(2, int(RATE / freq))
    buffer = [rng.uniform(-1, 1) for _ in range(period)]
    buffer = low_pass(buffer, 2000 + 6000 * brightness)
    out = []
    for i in range(int(seconds * RATE)):
        value = buffer[i % period]
        following = buffer[(i + 1) % period]
        buffer[i % period] = 0.996 * 0.5 * (value + following)
        out.append(value)
    return out


def bell(freq, seconds, decay=0.6):
    partials = ((1, 1.0), (2.0, 0.5), (2.76, 0.35), (5.4, 0.2), (8.93, 0.08))
    out = [0.0] * int(seconds * RATE)
    for ratio, amp in partials:
        mix(out, envelope(tone(freq * ratio, seconds), 0.002, decay / ratio ** 0.5), 0, amp)
    return out


def normalise(samples, peak=0.89):
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


def write_wav(name, samples, peak=0.89):
    samples = fade_out(normalise(samples, peak), 0.01)
    os.makedirs(SOUNDS, exist_ok=True)
    with wave.open(os.path.join(SOUNDS, name + ".wav"), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in samples))


# ---------------------------------------------------------------------------------------------
# Interface sounds.

def click():
    body = envelope(tone(1900, 0.04, ((1, 1), (2.3, 0.3))), 0.001, 0.008)
    return mix(body, envelope(high_pass(noise(0.01), 3000), 0.0005, 0.003), 0, 0.4)


def click_cancel():
    return mix(envelope(tone(900, 0.03), 0.001, 0.01), envelope(tone(620, 0.05), 0.001, 0.014), 0.025)


def pop_up():
    return envelope(tone(380, 0.18, ((1, 1), (2, 0.2)), glide_to=980), 0.004, 0.06)


def create_table():
    out = mix(bell(note("C6"), 0.4, 0.25), bell(note("G6"), 0.3, 0.2), 0.1)
    return out


def start_game():
    # Two strikes of a ship's bell.
    out = bell(note("A5"), 0.9, 0.35)
    return mix(out, bell(note("A5"), 0.6, 0.3), 0.28)


def timer():
    out = []
    for i, start in enumerate((0.0, 0.18, 0.36)):
        beep = envelope(tone(1050 + 80 * i, 0.12, ((1, 1), (3, 0.15))), 0.003, 0.05, 0.04)
        mix(out, beep, start)
    return out


def fanfare_note(freq, seconds, gain=1.0):
    partials = ((1, 1.0), (2, 0.45), (3, 0.3), (4, 0.15), (5, 0.08))
    return [v * gain for v in envelope(tone(freq, seconds, partials, vibrato=0.004), 0.01, seconds * 0.6, seconds * 0.3)]


def win():
    out = []
    for i, n in enumerate(("C5", "E5", "G5")):
        mix(out, fanfare_note(note(n), 0.16), i * 0.13)
    for n in ("C5", "E5", "G5", "C6"):
        mix(out, fanfare_note(note(n), 1.1, 0.6), 0.42)
    mix(out, bell(note("C7"), 0.8, 0.3), 0.42, 0.3)
    return out


def loose():
    out = []
    notes = (("G4", 0.28), ("F#4", 0.28), ("F4", 0.28), ("E4", 0.75))
    start = 0.0
    for i, (n, length) in enumerate(notes):
        partials = ((1, 1.0), (2, 0.6), (3, 0.35), (4, 0.2))
        vib = 0.02 if i == 3 else 0.0
        mix(out, envelope(tone(note(n), length, partials, vibrato=vib, vibrato_rate=6), 0.02, length * 0.7, length * 0.3), start)
        start += length - 0.04
    return low_pass(out, 2200)


def duce():
    out = mix(bell(note("E5"), 0.6, 0.25), bell(note("E5"), 0.7, 0.3), 0.3)
    return out


def coins(rising):
    out = []
    count = 7
    for i in range(count):
        base = 2600 + rng.uniform(-200, 200) + (i * 150 if rising else -i * 170)
        ping = envelope(tone(base, 0.12, ((1, 1), (1.5, 0.4), (2.7, 0.25))), 0.001, 0.03)
        mix(out, ping, i * 0.075 + rng.uniform(0, 0.02), 0.8 if rising else 1 - i * 0.08)
    return out


# ---------------------------------------------------------------------------------------------
# Battle sounds.

def cannon(pitch, length, brightness):
    boom = sweep_low_pass(noise(length), 1800 * brightness, 120)
    boom = envelope(boom, 0.002, length * 0.25)
    thump = envelope(tone(95 * pitch, length, glide_to=38 * pitch), 0.002, length * 0.18)
    crack = envelope(high_pass(noise(0.03), 2500), 0.0005, 0.008)
    return mix(mix(boom, thump, 0, 0.9), crack, 0, 0.5)


def whistle(start, end, length):
    body = tone(start, length, ((1, 1), (2, 0.08)), glide_to=end)
    air = low_pass(high_pass(noise(length), 1500), 4000)
    out = mix(body, air, 0, 0.08)
    n = len(out)
    return [v * min(1.0, i / (0.1 * RATE)) * (0.35 + 0.65 * i / n) for i, v in enumerate(out)]


def explosion(length=0.7):
    blast = envelope(sweep_low_pass(noise(length), 4000, 200), 0.002, length * 0.3)
    thump = envelope(tone(70, length, glide_to=35), 0.002, 0.2)
    out = mix(blast, thump, 0, 1.1)
    for _ in range(10):
        crackle = envelope(high_pass(noise(0.02), 2000), 0.0005, 0.006)
        mix(out, crackle, rng.uniform(0.05, length * 0.7), rng.uniform(0.2, 0.5))
    return out


def splash(length=0.7):
    body = high_pass(low_pass(noise(length), 3500), 300)
    n = len(body)
    shaped = [v * (min(1.0, i / (0.03 * RATE)) * math.exp(-i / (0.18 * RATE))) for i, v in enumerate(body)]
    for _ in range(6):
        bubble = envelope(tone(rng.uniform(500, 1100), 0.06, glide_to=rng.uniform(1200, 1800)), 0.002, 0.02)
        mix(shaped, bubble, rng.uniform(0.15, length * 0.8), 0.25)
    return shaped[:n]


def sinking():
    out = explosion(1.0)
    groan = envelope(tone(150, 1.3, ((1, 1), (2, 0.5), (3, 0.25)), vibrato=0.03, vibrato_rate=3, glide_to=55), 0.1, 0.6, 0.4)
    mix(out, low_pass(groan, 900), 0.3, 0.6)
    for _ in range(10):
        bubble = envelope(tone(rng.uniform(300, 700), 0.07, glide_to=rng.uniform(800, 1300)), 0.002, 0.025)
        mix(out, bubble, rng.uniform(0.6, 1.5), 0.2)
    return out


def melody(notes, step, partials=((1, 1.0), (2, 0.3), (3, 0.1)), vibrato=0.006):
    out = []
    for i, n in enumerate(notes):
        length = step * (2.2 if i == len(notes) - 1 else 1.1)
        mix(out, envelope(tone(note(n), length, partials, vibrato=vibrato), 0.01, length * 0.5, length * 0.3), i * step)
    return out


def sad1():
    return melody(("E5", "D5", "C5"), 0.2)


def sad2():
    return envelope(tone(note("A4"), 0.8, ((1, 1.0), (2, 0.35), (3, 0.12)), vibrato=0.02, vibrato_rate=5.5,
                         glide_to=note("E4")), 0.03, 0.4, 0.3)


def happy():
    return melody(("C5", "E5", "G5", "C6"), 0.1)


# ---------------------------------------------------------------------------------------------
# Quest sounds.

def new_quest():
    out = []
    for i, n in enumerate(("G5", "B5", "D6", "G6")):
        mix(out, bell(note(n), 0.5, 0.2), i * 0.08, 0.8)
    return out


def progres_quest():
    return mix(bell(note("E6"), 0.35, 0.15), bell(note("A6"), 0.4, 0.18), 0.09)


def end_of_time_quest():
    out = []
    for i in range(3):
        mix(out, envelope(tone(1500, 0.04, ((1, 1), (2.7, 0.4))), 0.001, 0.01), i * 0.16, 0.7)
    return mix(out, bell(note("C4"), 0.9, 0.4), 0.5)


# ---------------------------------------------------------------------------------------------
# Duels.

def duel_call():
    # A short bugle call: two quick notes and a held one a fourth higher.
    out = []
    for start, n, length in ((0.0, "G5", 0.12), (0.14, "G5", 0.12), (0.28, "C6", 0.4)):
        mix(out, fanfare_note(note(n), length, 0.8), start)
    return out


EFFECTS = {
    "click": click,
    "clickCancel": click_cancel,
    "popUp": pop_up,
    "createTable": create_table,
    "startGame": start_game,
    "timer": timer,
    "win": win,
    "loose": loose,
    "duce": duce,
    "plusmoney": lambda: coins(True),
    "minusmoney": lambda: coins(False),
    "fire": lambda: cannon(1.0, 0.55, 1.0),
    "fire2": lambda: cannon(0.85, 0.65, 0.8),
    "fire3": lambda: cannon(1.2, 0.5, 1.3),
    "whistleHit": lambda: whistle(1900, 700, 0.9),
    "whistleMiss": lambda: whistle(1700, 900, 0.8),
    "hit": explosion,
    "miss": splash,
    "down": sinking,
    "sad1": sad1,
    "sad2": sad2,
    "happy": happy,
    "new_quest": new_quest,
    "progres_quest": progres_quest,
    "end_of_time_quest": end_of_time_quest,
    "duelCall": duel_call,
}


# ---------------------------------------------------------------------------------------------
# The lobby music: a light tune in G major, 6/8, one bar every 2 s, 16 bars that loop.

BAR = 2.0
EIGHTH = BAR / 6
CHORDS = ["G", "C", "D", "G", "Em", "C", "D", "D", "G", "C", "D", "Em", "C", "D", "G", "G"]
CHORD_NOTES = {"G": ("G3", "B3", "D4"), "C": ("C4", "E4", "G4"), "D": ("D4", "F#4", "A4"), "Em": ("E4", "G4", "B4")}
BASS = {"G": ("G2", "D3"), "C": ("C3", "G2"), "D": ("D3", "A2"), "Em": ("E2", "B2")}
TUNE = [
    [("D5", 2), ("B4", 1), ("D5", 2), ("G5", 1)],
    [("E5", 2), ("C5", 1), ("E5", 2), ("G5", 1)],
    [("F#5", 2), ("E5", 1), ("D5", 2), ("A4", 1)],
    [("B4", 3), ("G4", 3)],
    [("E5", 2), ("G5", 1), ("B5", 2), ("G5", 1)],
    [("A5", 2), ("G5", 1), ("E5", 2), ("C5", 1)],
    [("D5", 2), ("E5", 1), ("F#5", 2), ("A5", 1)],
    [("A5", 3), ("F#5", 2), ("D5", 1)],
    [("G5", 2), ("F#5", 1), ("G5", 2), ("D5", 1)],
    [("E5", 2), ("D5", 1), ("C5", 2), ("E5", 1)],
    [("D5", 2), ("C5", 1), ("B4", 2), ("A4", 1)],
    [("B4", 3), ("E5", 3)],
    [("C5", 2), ("E5", 1), ("G5", 2), ("E5", 1)],
    [("F#5", 2), ("A5", 1), ("F#5", 2), ("D5", 1)],
    [("G5", 3), ("D5", 2), ("B4", 1)],
    [("G4", 4), (None, 2)],
]


def flute(freq, seconds):
    partials = ((1, 1.0), (2, 0.22), (3, 0.08))
    body = tone(freq, seconds + 0.15, partials, vibrato=0.005, vibrato_rate=5.2)
    a, r = int(0.03 * RATE), int(0.15 * RATE)
    n = len(body)
    return [v * min(1.0, i / a) * (1.0 if i < n - r else (n - i) / r) * (0.85 + 0.15 * math.exp(-i / (0.3 * RATE)))
            for i, v in enumerate(body)]


def lobby_music():
    length = BAR * len(CHORDS)
    out = silence(length + 2.0)
    for bar, chord in enumerate(CHORDS):
        start = bar * BAR
        root, fifth = BASS[chord]
        mix(out, envelope(tone(note(root), 0.9, ((1, 1), (2, 0.3))), 0.005, 0.35), start, 0.30)
        mix(out, envelope(tone(note(fifth), 0.9, ((1, 1), (2, 0.3))), 0.005, 0.35), start + 3 * EIGHTH, 0.26)
        for eighth in (1, 2, 4, 5):
            for n in CHORD_NOTES[chord]:
                mix(out, pluck(note(n), 0.45, 0.3), start + eighth * EIGHTH + rng.uniform(0, 0.006), 0.07)
        for eighth in range(6):
            accent = 0.05 if eighth in (0, 3) else 0.025
            mix(out, envelope(high_pass(noise(0.04), 5000), 0.001, 0.012), start + eighth * EIGHTH, accent)
        for eighth in (0, 3):
            mix(out, envelope(tone(110, 0.15, glide_to=48), 0.002, 0.05), start + eighth * EIGHTH, 0.22)
        at = start
        for name, eighths in TUNE[bar]:
            if name:
                mix(out, flute(note(name), eighths * EIGHTH * 0.92), at, 0.22)
            at += eighths * EIGHTH
    # Fold what rings past the end back onto the beginning, so the loop has no seam.
    end = int(length * RATE)
    for i in range(end, len(out)):
        out[i - end] += out[i]
    return normalise(out[:end], 0.8)


def encode_music(samples):
    os.makedirs(os.path.dirname(MUSIC), exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix=".wav", delete=False) as f:
        source = f.name
    try:
        with wave.open(source, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(v * 32767)) for v in samples))
        subprocess.run(["lame", "--quiet", "-m", "m", "-b", "64", source, MUSIC], check=True)
    finally:
        os.unlink(source)


def main():
    for name, make in EFFECTS.items():
        write_wav(name, make())
    encode_music(lobby_music())


if __name__ == "__main__":
    main()
