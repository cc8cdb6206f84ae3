#!/usr/bin/env python3
"""Writes the game's sounds into content/sounds/ as small mono WAV files.

Every sound is made here from sine waves and seeded noise, with Python's standard library only, so
the same script always writes the same files. Run it after changing a sound and commit the files:

    python3 scripts/make-sounds.py
"""
import math
import os
import random
import struct
import wave

EFFECT_RATE = 22050
AMBIENT_RATE = 16000
AMBIENT_SECONDS = 6.0
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sounds")


def silence(seconds, rate=EFFECT_RATE):
    return [0.0] * int(round(seconds * rate))


def add(into, samples, at_seconds=0.0, rate=EFFECT_RATE, gain=1.0):
    start = int(round(at_seconds * rate))
    need = start + len(samples)
    if need > len(into):
        into.extend([0.0] * (need - len(into)))
    for i, s in enumerate(samples):
        into[start + i] += s * gain
    return into


def tone(freq, seconds, decay, partials=((1, 1.0),), rate=EFFECT_RATE, attack=0.004, glide=0.0):
    """A struck tone: partials (multiple, weight) under an exponential decay (seconds to 1/e)."""
    n = int(round(seconds * rate))
    out = []
    phase = [0.0] * len(partials)
    for i in range(n):
        t = i / rate
        f = freq * (1.0 + glide * t / seconds)
        env = math.exp(-t / decay) * min(1.0, t / attack if attack > 0 else 1.0)
        s = 0.0
        for k, (mult, weight) in enumerate(partials):
            phase[k] += 2 * math.pi * f * mult / rate
            s += weight * math.sin(phase[k])
        out.append(s * env)
    # the tail fades to nothing so the sound never ends on a click
    tail = min(n, int(0.01 * rate))
    for i in range(tail):
        out[n - 1 - i] *= i / tail
    return out


def noise(seconds, rng, rate=EFFECT_RATE, smooth=0.0):
    """White noise, or low-passed noise when smooth (0 to 1) is given."""
    out, last = [], 0.0
    for _ in range(int(round(seconds * rate))):
        v = rng.uniform(-1, 1)
        last = last * smooth + v * (1 - smooth)
        out.append(last)
    return out


def envelope(samples, attack, decay, rate=EFFECT_RATE):
    return [s * min(1.0, (i / rate) / attack if attack > 0 else 1.0) * math.exp(-(i / rate) / decay)
            for i, s in enumerate(samples)]


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def looped(samples, fade_seconds, rate):
    """Makes a loop seamless: the last fade_seconds are blended into the first ones."""
    fade = int(round(fade_seconds * rate))
    body = samples[:len(samples) - fade]
    for i in range(fade):
        w = i / fade
        body[i] = body[i] * w + samples[len(samples) - fade + i] * (1 - w)
    return body


BELL = ((1, 1.0), (2.76, 0.35), (5.4, 0.12))
SOFT = ((1, 1.0), (2, 0.25), (3, 0.08))


def press(rng):
    s = tone(1150, 0.06, 0.018, SOFT, glide=-0.25, attack=0.002)
    add(s, envelope(noise(0.008, rng), 0.0005, 0.003), gain=0.25)
    return normalise(s, 0.35)


def purchase(rng):
    s = silence(0.55)
    add(s, tone(1318.5, 0.45, 0.12, BELL))
    add(s, tone(1760.0, 0.45, 0.16, BELL), 0.09)
    add(s, envelope(noise(0.05, rng, smooth=0.3), 0.001, 0.015), gain=0.3)
    return normalise(s, 0.42)


def door(rng):
    s = silence(0.6)
    thump = [a + 0.5 * b for a, b in zip(tone(78, 0.3, 0.07, SOFT), noise(0.3, rng, smooth=0.93))]
    add(s, envelope(thump, 0.003, 0.09))
    add(s, tone(2300, 0.05, 0.012, SOFT, attack=0.001), 0.27, gain=0.35)
    add(s, tone(1700, 0.05, 0.012, SOFT, attack=0.001), 0.31, gain=0.3)
    return normalise(s, 0.45)


def car(rng):
    # 1.2 s: 66 turns of 55 Hz and 30 beats of 25 Hz, so the loop joins up exactly
    seconds, rate = 1.2, EFFECT_RATE
    n = int(round(seconds * rate))
    hum = []
    for i in range(n):
        t = i / rate
        beat = 0.75 + 0.25 * math.sin(2 * math.pi * 25 * t)
        s = (math.sin(2 * math.pi * 55 * t) + 0.5 * math.sin(2 * math.pi * 110 * t)
             + 0.2 * math.sin(2 * math.pi * 165 * t))
        hum.append(s * beat)
    rumble = looped(noise(seconds + 0.2, rng, smooth=0.97), 0.2, rate)
    return normalise([h + 0.8 * r for h, r in zip(hum, rumble)], 0.3)


def talk(rng):
    s = silence(0.1)
    at = 0.0
    for _ in range(6):
        pitch = rng.uniform(170, 260)
        length = rng.uniform(0.06, 0.11)
        vowel = [(1, 1.0), (rng.choice((3, 4, 5)), 0.5), (rng.choice((7, 9, 11)), 0.2)]
        syllable = tone(pitch, length, length * 0.8, vowel, attack=0.012, glide=rng.uniform(-0.2, 0.1))
        add(s, syllable, at)
        at += length + rng.uniform(0.02, 0.05)
    return normalise(s, 0.32)


def illness(rng):
    s = silence(1.0)
    for k, f in enumerate((523.25, 440.0, 349.23)):
        note = tone(f, 0.42, 0.25, ((1, 1.0), (2, 0.4), (3, 0.2), (4, 0.1)), attack=0.02, glide=-0.03)
        add(s, note, 0.24 * k)
    return normalise(s, 0.36)


def goal(rng):
    s = silence(1.1)
    for k, f in enumerate((523.25, 659.25, 783.99)):
        add(s, tone(f, 0.3, 0.12, BELL), 0.09 * k)
    for f in (1046.5, 783.99, 659.25):
        add(s, tone(f, 0.8, 0.3, BELL), 0.27, gain=0.7)
    return normalise(s, 0.42)


def loop_freq(f, seconds=AMBIENT_SECONDS):
    """The nearest frequency that turns a whole number of times in the loop."""
    return round(f * seconds) / seconds


def ambient_menu(rng):
    rate, n = AMBIENT_RATE, int(AMBIENT_SECONDS * AMBIENT_RATE)
    chord = [(130.81, 1.0), (196.0, 0.8), (329.63, 0.5), (493.88, 0.3)]
    out = []
    for i in range(n):
        t = i / rate
        s = 0.0
        for k, (f, w) in enumerate(chord):
            swell = 0.6 + 0.4 * math.sin(2 * math.pi * t / AMBIENT_SECONDS * (k % 2 + 1) + k)
            s += w * swell * math.sin(2 * math.pi * loop_freq(f) * t)
        out.append(s)
    return normalise(out, 0.16)


def ambient_house(rng):
    rate = AMBIENT_RATE
    room = looped(noise(AMBIENT_SECONDS + 0.5, rng, rate, smooth=0.985), 0.5, rate)
    room = normalise(room, 0.05)
    for second in range(int(AMBIENT_SECONDS)):  # a clock on the wall
        add(room, tone(2600, 0.03, 0.006, SOFT, rate=rate, attack=0.001), second + 0.5, rate, 0.04)
    return room


def ambient_city(rng):
    rate = AMBIENT_RATE
    traffic = looped(noise(AMBIENT_SECONDS + 0.5, rng, rate, smooth=0.99), 0.5, rate)
    n = len(traffic)
    traffic = [s * (0.7 + 0.3 * math.sin(2 * math.pi * i / n * 2)) for i, s in enumerate(traffic)]
    traffic = normalise(traffic, 0.08)
    for at in (0.8, 1.05, 3.4, 4.9, 5.1):  # birds
        chirp = tone(rng.uniform(2800, 3600), 0.09, 0.04, SOFT, rate=rate, attack=0.01, glide=0.3)
        add(traffic, chirp, at, rate, 0.05)
    return traffic[:n]


SOUNDS = {
    "press": (press, EFFECT_RATE),
    "purchase": (purchase, EFFECT_RATE),
    "door": (door, EFFECT_RATE),
    "car": (car, EFFECT_RATE),
    "talk": (talk, EFFECT_RATE),
    "illness": (illness, EFFECT_RATE),
    "goal": (goal, EFFECT_RATE),
    "ambient-menu": (ambient_menu, AMBIENT_RATE),
    "ambient-house": (ambient_house, AMBIENT_RATE),
    "ambient-city": (ambient_city, AMBIENT_RATE),
}


def write(name, samples, rate):
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767)))
                          for s in samples)
        f.writeframes(frames)
    return path


def main():
    os.makedirs(OUT, exist_ok=True)
    for index, (name, (make, rate)) in enumerate(SOUNDS.items()):
        path = write(name, make(random.Random(1000 + index)), rate)
        print(f"{os.path.relpath(path)}: {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
