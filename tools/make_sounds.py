#!/usr/bin/env python3
"""Writes the game's sound effects to resources/audio/ as small 16-bit mono WAV files.

Everything is synthesised here from sine waves and seeded noise (Python's standard library only), so
running this again gives the same bytes. Each sound is short, starts and ends on a soft ramp (no clicks)
and is brought to the same peak, so none of them jumps out over the others.

    whoosh      a cable leaving the hand           pull        the cable reeling a prop in
    hook_hit    the hook biting into an anchor     throw       a prop flung from the hand
    hit_1..3    a thrown thing striking (variants) break       a prop shattering
    coin        a coin picked up                   door        the level's door opening
    win         the level won                      lose        the level lost

Usage: tools/make_sounds.py [output folder]
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
PEAK = 0.8  # every sound peaks here; full scale sounds harsh on phone speakers
EDGE = 0.004  # seconds of fade at both ends


def frames(length):
    return range(int(RATE * length))


def envelope(t, length, attack, release):
    """Linear attack, squared release, zero outside the sound."""
    if t < 0 or t > length:
        return 0.0
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (length - t) / release) if release > 0 else 1.0
    return a * r * r


def tone(freq, t, length, attack=0.005, release=0.08):
    return math.sin(2 * math.pi * freq * t) * envelope(t, length, attack, release)


class Band:
    """A state-variable filter: feed it samples, read the band around `centre` (or the low part)."""

    def __init__(self, damping=0.6):
        self.low = 0.0
        self.band = 0.0
        self.damping = damping

    def step(self, x, centre):
        f = 2 * math.sin(math.pi * min(centre, RATE / 6) / RATE)
        self.low += f * self.band
        high = x - self.low - self.damping * self.band
        self.band += f * high
        return self.band


def mix(*tracks):
    out = [0.0] * max(len(t) for t in tracks)
    for track in tracks:
        for i, s in enumerate(track):
            out[i] += s
    return out


def delayed(track, seconds):
    return [0.0] * int(RATE * seconds) + track


def whoosh():
    """Band-passed air that swells and fades with a falling centre, over a faint rising zip."""
    rng = random.Random(7)
    length = 0.28
    air, out, phase = Band(), [], 0.0
    for i in frames(length):
        t = i / RATE
        x = t / length
        swell = math.sin(math.pi * x) ** 2
        phase += 2 * math.pi * (700 + 900 * x) / RATE
        zip_ = 0.15 * math.sin(phase) * swell
        out.append(0.9 * air.step(rng.uniform(-1, 1), 2000 - 1300 * x) * swell + zip_)
    return out


def hook_hit():
    """A short, round clank: an inharmonic ring that dies fast over a low thump and a soft tick."""
    rng = random.Random(11)
    length = 0.22
    tick, out = Band(0.9), []
    for i in frames(length):
        t = i / RATE
        ring = sum(a * math.sin(2 * math.pi * f * t) for f, a in ((520, 0.5), (1240, 0.28), (1930, 0.14)))
        thump = math.sin(2 * math.pi * 95 * t) * math.exp(-t * 35)
        click = tick.step(rng.uniform(-1, 1), 3000) * math.exp(-t * 250)
        out.append(0.55 * ring * math.exp(-t * 22) + 0.6 * thump + 0.4 * click)
    return out


def pull():
    """The reel: soft ratchet ticks that speed up over a rising hum."""
    rng = random.Random(5)
    length = 0.42
    tick, out, phase, next_tick, since = Band(0.8), [], 0.0, 0.0, 1.0
    for i in frames(length):
        t = i / RATE
        x = t / length
        if t >= next_tick:
            next_tick = t + 0.045 - 0.025 * x
            since = 0.0
        since += 1 / RATE
        click = tick.step(rng.uniform(-1, 1), 2400 + 800 * x) * math.exp(-since * 400)
        phase += 2 * math.pi * (180 + 160 * x) / RATE
        hum = 0.25 * math.sin(phase) * envelope(t, length, 0.04, 0.12)
        out.append(0.8 * click + hum)
    return out


def throw():
    """A heavier whoosh: lower air, quicker swell, and a falling body under it."""
    rng = random.Random(13)
    length = 0.3
    air, out, phase = Band(0.5), [], 0.0
    for i in frames(length):
        t = i / RATE
        x = t / length
        swell = math.sin(math.pi * min(1.0, x * 1.4)) ** 2 if x < 0.714 else math.sin(math.pi * x) ** 2
        phase += 2 * math.pi * (260 - 120 * x) / RATE
        body = 0.3 * math.sin(phase) * swell
        out.append(0.9 * air.step(rng.uniform(-1, 1), 1100 - 600 * x) * swell + body)
    return out


def hit(seed, pitch):
    """A dull thud: a low tone dropping in pitch, a muffled burst and a short knock on top."""
    rng = random.Random(seed)
    length = 0.2
    dull, out, phase = Band(0.7), [], 0.0
    for i in frames(length):
        t = i / RATE
        phase += 2 * math.pi * pitch * (1 - 0.45 * t / length) / RATE
        body = math.sin(phase) * math.exp(-t * 22)
        burst = dull.step(rng.uniform(-1, 1), 700) * math.exp(-t * 60)
        knock = math.sin(2 * math.pi * pitch * 4.1 * t) * math.exp(-t * 120)
        out.append(0.8 * body + 0.7 * burst + 0.15 * knock)
    return out


def shatter():
    """A crunch: grains of bright noise, dense at first and thinning out, over a low thump."""
    rng = random.Random(17)
    length = 0.5
    out = [0.0] * int(RATE * length)
    for _ in range(70):
        start = rng.random() ** 2.2 * (length - 0.05)
        centre = rng.uniform(1500, 4200)
        grain, gain = Band(0.4), rng.uniform(0.3, 1.0) * (1 - start / length)
        for i in frames(0.035):
            j = int(RATE * start) + i
            t = i / RATE
            out[j] += gain * grain.step(rng.uniform(-1, 1), centre) * math.exp(-t * 120)
    thump = [math.sin(2 * math.pi * 70 * i / RATE) * math.exp(-i / RATE * 25) for i in frames(0.2)]
    return mix([0.5 * s for s in out], [0.7 * s for s in thump])


def coin():
    """Two bright notes a fourth apart, the classic pickup."""
    out = []
    first, second, length = 0.07, 0.25, 0.32
    for i in frames(length):
        t = i / RATE
        s = tone(988, t, first, release=0.01) if t < first else tone(1319, t - first, second, release=0.2)
        s += 0.25 * (tone(1976, t, first, release=0.01) if t < first else tone(2638, t - first, second, release=0.2))
        out.append(0.5 * s)
    return out


def arpeggio(notes, step, tail, level=0.35):
    length = step * (len(notes) - 1) + tail
    out = [0.0] * int(RATE * length)
    for n, freq in enumerate(notes):
        start = n * step
        note_length = tail if n == len(notes) - 1 else step * 1.5
        for i in frames(note_length):
            j = int(RATE * start) + i
            if j < len(out):
                t = i / RATE
                s = tone(freq, t, note_length, release=note_length * 0.6)
                s += 0.3 * tone(freq * 2, t, note_length, release=note_length * 0.6)
                out[j] += level * s
    return out


def door():
    """The latch gives (a low clunk), the door grinds up, and a soft two-note chime says it is open."""
    rng = random.Random(19)
    clunk = [math.sin(2 * math.pi * 85 * i / RATE) * math.exp(-i / RATE * 30) for i in frames(0.2)]
    grind_length = 0.45
    grind_band, grind, phase = Band(0.5), [], 0.0
    for i in frames(grind_length):
        t = i / RATE
        phase += 2 * math.pi * (60 + 40 * t / grind_length) / RATE
        rumble = math.sin(phase) + 0.5 * math.sin(2 * phase)
        grit = grind_band.step(rng.uniform(-1, 1), 400)
        grind.append((0.35 * rumble + 0.5 * grit) * envelope(t, grind_length, 0.05, 0.2))
    chime = arpeggio([587.33, 880.0], 0.12, 0.45, level=0.3)
    return mix([0.8 * s for s in clunk], delayed(grind, 0.04), delayed(chime, 0.32))


def win():
    """A rising major arpeggio that rings out."""
    return arpeggio([523.25, 659.25, 783.99, 1046.5], 0.11, 0.6)


def lose():
    """A falling minor line that slides down at the end."""
    out = arpeggio([392.0, 349.23, 311.13], 0.16, 0.1)
    length = 0.55
    phase = 0.0
    for i in frames(length):
        t = i / RATE
        freq = 261.63 * (1 - 0.25 * t / length)
        phase += 2 * math.pi * freq / RATE
        out.append(0.35 * math.sin(phase) * envelope(t, length, 0.005, 0.4))
    return out


SOUNDS = {
    "whoosh": whoosh,
    "hook_hit": hook_hit,
    "pull": pull,
    "throw": throw,
    "hit_1": lambda: hit(23, 120),
    "hit_2": lambda: hit(29, 105),
    "hit_3": lambda: hit(31, 138),
    "break": shatter,
    "coin": coin,
    "door": door,
    "win": win,
    "lose": lose,
}


def write(path, samples):
    # Soft edges: a sound that starts or stops mid-wave clicks.
    edge = int(RATE * EDGE)
    for i in range(min(edge, len(samples))):
        ramp = i / edge
        samples[i] *= ramp
        samples[-1 - i] *= ramp
    peak = max(1e-9, max(abs(s) for s in samples))
    gain = PEAK / peak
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
