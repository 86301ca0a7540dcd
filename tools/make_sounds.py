#!/usr/bin/env python3
"""Writes the game's sound effects to resources/audio/ as small 16-bit mono WAV files.

Everything is synthesised from sine waves and seeded noise, so running this again gives the same bytes.
Usage: tools/make_sounds.py [output folder]
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def envelope(t, length, attack, release):
    """Linear attack, exponential-looking release, zero outside the sound."""
    if t < 0 or t > length:
        return 0.0
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (length - t) / release) if release > 0 else 1.0
    return a * r * r


def whoosh():
    """Band-passed noise that swells and fades, with a falling centre: a cable cutting the air."""
    rng = random.Random(7)
    length = 0.35
    out, low, band = [], 0.0, 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        centre = 1800 - 1400 * (t / length)
        f = 2 * math.sin(math.pi * centre / RATE)
        noise = rng.uniform(-1, 1)
        # State-variable filter: `band` keeps the air around the centre frequency.
        low += f * band
        high = noise - low - 0.6 * band
        band += f * high
        swell = math.sin(math.pi * t / length) ** 2
        out.append(0.9 * band * swell)
    return out


def hook_hit():
    """A short metallic clank: a fast-decaying inharmonic chord over a thump."""
    rng = random.Random(11)
    length = 0.25
    out = []
    for i in range(int(RATE * length)):
        t = i / RATE
        ring = sum(a * math.sin(2 * math.pi * f * t) for f, a in ((620, 0.5), (1485, 0.3), (2310, 0.2)))
        thump = math.sin(2 * math.pi * 90 * t) * math.exp(-t * 40)
        click = rng.uniform(-1, 1) * math.exp(-t * 300)
        out.append(0.6 * ring * math.exp(-t * 18) + 0.5 * thump + 0.3 * click)
    return out


def tone(freq, t, length, attack=0.005, release=0.08):
    return math.sin(2 * math.pi * freq * t) * envelope(t, length, attack, release)


def coin():
    """Two bright notes a fourth apart, the classic pickup."""
    out = []
    first, second, length = 0.07, 0.25, 0.32
    for i in range(int(RATE * length)):
        t = i / RATE
        s = tone(988, t, first, release=0.01) if t < first else tone(1319, t - first, second, release=0.2)
        s += 0.25 * (tone(1976, t, first, release=0.01) if t < first else tone(2638, t - first, second, release=0.2))
        out.append(0.5 * s)
    return out


def arpeggio(notes, step, tail):
    length = step * (len(notes) - 1) + tail
    out = [0.0] * int(RATE * length)
    for n, freq in enumerate(notes):
        start = n * step
        note_length = tail if n == len(notes) - 1 else step * 1.5
        for i in range(int(RATE * note_length)):
            j = int(RATE * start) + i
            if j < len(out):
                t = i / RATE
                s = tone(freq, t, note_length, release=note_length * 0.6)
                s += 0.3 * tone(freq * 2, t, note_length, release=note_length * 0.6)
                out[j] += 0.35 * s
    return out


def win():
    """A rising major arpeggio that rings out."""
    return arpeggio([523.25, 659.25, 783.99, 1046.5], 0.11, 0.6)


def lose():
    """A falling minor line that slides down at the end."""
    out = arpeggio([392.0, 349.23, 311.13], 0.16, 0.1)
    length = 0.55
    phase = 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        freq = 261.63 * (1 - 0.25 * t / length)
        phase += 2 * math.pi * freq / RATE
        out.append(0.35 * math.sin(phase) * envelope(t, length, 0.005, 0.4))
    return out


SOUNDS = {"whoosh": whoosh, "hook_hit": hook_hit, "coin": coin, "win": win, "lose": lose}


def write(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    gain = 0.9 / peak
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(s * gain * 32767))) for s in samples))


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources" / "audio"
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        write(folder / f"{name}.wav", make())
        print(f"{folder / name}.wav")


if __name__ == "__main__":
    main()
