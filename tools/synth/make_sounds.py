#!/usr/bin/env python3
"""Makes the game's sounds and music as small WAV files (mono, 22050 Hz, 16 bit) under
assets/Resources/Sounds/, and the audio kit's set-up (AudioSetup.json) beside them.

Standard library only, seeded, so every run writes the same bytes:
    python3 tools/synth/make_sounds.py
"""
import json
import math
import os
import random
import struct
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.normpath(os.path.join(ROOT, "assets", "Resources", "Sounds"))
TAU = 2 * math.pi


def buf(seconds):
    return [0.0] * int(seconds * RATE)


def note_hz(n):
    """MIDI note number to Hz."""
    return 440.0 * 2 ** ((n - 69) / 12.0)


def env(i, n, attack, release, shape=1.0):
    """Linear attack, exponential-ish release over a note of n samples."""
    a = int(attack * RATE)
    r = int(release * RATE)
    if i < a:
        return i / max(a, 1)
    if i > n - r:
        return max(0.0, (n - i) / max(r, 1)) ** shape
    return 1.0


def tone(out, start, seconds, hz, amp, harmonics=(1.0,), attack=0.005, release=0.05,
         glide=0.0, vibrato=0.0, shape=1.0, wrap=False):
    """Adds an additive tone; `glide` is the pitch change in octaves over the note."""
    n = int(seconds * RATE)
    s0 = int(start * RATE)
    phase = 0.0
    length = len(out)
    for i in range(n):
        k = s0 + i
        if k >= length and not wrap:
            break
        t = i / n
        f = hz * 2 ** (glide * t) * (1 + vibrato * math.sin(TAU * 5.5 * i / RATE))
        phase += TAU * f / RATE
        v = 0.0
        for h, w in enumerate(harmonics, 1):
            if f * h < RATE / 2:
                v += w * math.sin(phase * h)
        out[k % length] += amp * env(i, n, attack, release, shape) * v


def noise(out, start, seconds, amp, rng, cutoff=0.2, attack=0.002, release=0.1, shape=2.0):
    """Low-passed noise burst; cutoff is the one-pole coefficient (0..1, higher is brighter)."""
    n = int(seconds * RATE)
    s0 = int(start * RATE)
    y = 0.0
    for i in range(n):
        k = s0 + i
        if k >= len(out):
            break
        y += cutoff * (rng.uniform(-1, 1) - y)
        out[k] += amp * env(i, n, attack, release, shape) * y


def normalise(out, peak=0.8):
    m = max(1e-9, max(abs(v) for v in out))
    g = peak / m
    return [v * g for v in out]


def fade_edges(out, seconds=0.004):
    n = int(seconds * RATE)
    for i in range(min(n, len(out))):
        g = i / n
        out[i] *= g
        out[-1 - i] *= g
    return out


def loopify(samples, seconds):
    """Folds the last `seconds` back over the start with a crossfade, so the loop joins smoothly."""
    n = int(seconds * RATE)
    body = samples[:-n]
    tail = samples[-n:]
    for i in range(n):
        g = i / n
        body[i] = body[i] * g + tail[i] * (1 - g)
    return body


def write(name, samples, peak=0.8, loop=False):
    samples = normalise(samples, peak)
    if not loop:
        samples = fade_edges(samples)
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in samples))
    return name


# ---------------------------------------------------------------- effects

BELL = (1.0, 0.0, 0.35, 0.0, 0.12, 0.0, 0.05)
SOFT = (1.0, 0.3, 0.1)
WARM = (1.0, 0.5, 0.25, 0.12, 0.06)


def sfx(rng):
    made = {}

    o = buf(0.08)
    tone(o, 0, 0.06, 1800, 0.6, SOFT, attack=0.001, release=0.05, shape=3)
    noise(o, 0, 0.02, 0.3, rng, cutoff=0.6)
    made["Menu_Click01"] = write("Menu_Click01", o, 0.6)

    o = buf(3.25)  # ocean: slow swells of filtered noise
    y = 0.0
    for i in range(len(o)):
        t = i / RATE
        swell = 0.55 + 0.45 * math.sin(TAU * t / 3.0) ** 2
        y += 0.04 * (rng.uniform(-1, 1) - y)
        o[i] = y * swell
    made["Water_OceanLoop"] = write("Water_OceanLoop", loopify(o, 0.25), 0.5, loop=True)

    o = buf(1.2)  # two-tone horn
    tone(o, 0.0, 0.55, 466, 0.5, WARM, attack=0.02, release=0.05)
    tone(o, 0.6, 0.55, 370, 0.5, WARM, attack=0.02, release=0.1)
    made["TruckSiren"] = write("TruckSiren", o, 0.7)

    o = buf(1.0)  # reversing beeper
    for k in range(2):
        tone(o, k * 0.5, 0.25, 1046, 0.5, (1.0, 0.2), attack=0.005, release=0.02)
    made["CarBackSound"] = write("CarBackSound", o, 0.55)

    o = buf(0.6)  # door: latch click then a soft swing
    noise(o, 0, 0.03, 0.7, rng, cutoff=0.5)
    tone(o, 0.03, 0.5, 140, 0.3, SOFT, glide=-0.3, attack=0.02, release=0.3)
    made["Door_Open"] = write("Door_Open", o, 0.6)

    o = buf(1.4)  # cargo door: hydraulic hiss and motor
    noise(o, 0, 1.3, 0.4, rng, cutoff=0.15, attack=0.2, release=0.4, shape=1)
    tone(o, 0, 1.3, 90, 0.3, WARM, glide=0.4, attack=0.2, release=0.3)
    made["AirCraftOpenDoor"] = write("AirCraftOpenDoor", o, 0.6)

    o = buf(1.2)  # time out: falling three notes
    for k, n in enumerate((72, 68, 64)):
        tone(o, k * 0.3, 0.45, note_hz(n), 0.4, BELL, release=0.3, shape=2)
    made["TimeOut"] = write("TimeOut", o, 0.7)

    o = buf(2.2)  # level complete: rising major arpeggio and a held chord
    for k, n in enumerate((60, 64, 67, 72)):
        tone(o, k * 0.12, 0.5, note_hz(n), 0.3, BELL, release=0.35, shape=2)
    for n in (72, 76, 79):
        tone(o, 0.5, 1.6, note_hz(n), 0.22, BELL, attack=0.01, release=1.2, shape=2)
    made["LevelComplete"] = write("LevelComplete", o, 0.75)

    for k, n in enumerate((76, 79, 84), 1):  # stars: chimes, each higher
        o = buf(0.9)
        tone(o, 0, 0.85, note_hz(n), 0.4, BELL, release=0.7, shape=2)
        tone(o, 0.05, 0.8, note_hz(n + 12), 0.15, BELL, release=0.7, shape=2)
        made["level_star%d" % k] = write("level_star%d" % k, o, 0.7)

    o = buf(0.8)
    for k, n in enumerate((79, 84, 88)):
        tone(o, k * 0.07, 0.55, note_hz(n), 0.3, BELL, release=0.45, shape=2)
    made["CraneModeGetNewCollect"] = write("CraneModeGetNewCollect", o, 0.7)

    o = buf(0.7)  # cash register: two bright pings
    tone(o, 0, 0.3, note_hz(88), 0.35, BELL, release=0.25, shape=2)
    tone(o, 0.1, 0.55, note_hz(93), 0.35, BELL, release=0.45, shape=2)
    noise(o, 0, 0.05, 0.2, rng, cutoff=0.7)
    made["Buy"] = write("Buy", o, 0.7)

    o = buf(0.6)
    tone(o, 0, 0.15, note_hz(81), 0.35, BELL, release=0.1)
    tone(o, 0.09, 0.5, note_hz(88), 0.35, BELL, release=0.4, shape=2)
    made["Checkpoint"] = write("Checkpoint", o, 0.7)

    o = buf(0.5)  # coupling: metallic clunk
    noise(o, 0, 0.06, 0.8, rng, cutoff=0.4)
    tone(o, 0, 0.4, 220, 0.4, (1.0, 0.0, 0.6, 0.0, 0.3), release=0.35, shape=3)
    made["BodyConnect"] = write("BodyConnect", o, 0.7)

    o = buf(0.9)  # forklift enter: motor spins up
    tone(o, 0, 0.85, 80, 0.4, WARM, glide=1.0, attack=0.05, release=0.2)
    made["ForkLiftEnter"] = write("ForkLiftEnter", o, 0.6)
    o = buf(0.9)
    tone(o, 0, 0.85, 160, 0.4, WARM, glide=-1.0, attack=0.02, release=0.4)
    made["ForkLiftExit"] = write("ForkLiftExit", o, 0.6)

    o = buf(1.1)  # driver's goodbye: a friendly two-note whistle
    tone(o, 0.0, 0.35, note_hz(79), 0.4, (1.0, 0.05), vibrato=0.01, attack=0.03, release=0.1)
    tone(o, 0.4, 0.6, note_hz(84), 0.4, (1.0, 0.05), vibrato=0.015, attack=0.03, release=0.3)
    made["BusDriverGoodBye"] = write("BusDriverGoodBye", o, 0.55)

    for k in range(2):  # bump: two variations
        o = buf(0.4)
        noise(o, 0, 0.3, 0.8, rng, cutoff=0.25 + 0.1 * k, release=0.28, shape=3)
        tone(o, 0, 0.25, 70 + 20 * k, 0.6, SOFT, glide=-0.5, release=0.2, shape=2)
        made["BodyHit_%d" % (k + 1)] = write("BodyHit_%d" % (k + 1), o, 0.75)

    o = buf(1.6)  # explosion: low boom with a rumbling tail
    noise(o, 0, 1.5, 1.0, rng, cutoff=0.12, attack=0.003, release=1.4, shape=2.5)
    tone(o, 0, 0.8, 55, 0.8, SOFT, glide=-1.0, release=0.7, shape=2)
    made["Explo"] = write("Explo", o, 0.85)

    o = buf(0.9)  # upgrade: rising sweep into a chime
    tone(o, 0, 0.45, note_hz(60), 0.3, SOFT, glide=1.0, attack=0.02, release=0.05)
    tone(o, 0.42, 0.45, note_hz(84), 0.35, BELL, release=0.4, shape=2)
    made["upgrade"] = write("upgrade", o, 0.7)

    o = buf(0.8)  # paint: spray hiss
    noise(o, 0, 0.75, 0.6, rng, cutoff=0.7, attack=0.05, release=0.3, shape=1)
    made["Paint"] = write("Paint", o, 0.45)

    o = buf(0.7)  # wheel: impact wrench burst
    for k in range(5):
        noise(o, k * 0.09, 0.06, 0.6, rng, cutoff=0.5)
        tone(o, k * 0.09, 0.06, 600, 0.2, SOFT)
    made["WheelUpdate"] = write("WheelUpdate", o, 0.6)

    o = buf(1.2)  # reward: sparkly run
    for k, n in enumerate((72, 76, 79, 84, 88)):
        tone(o, k * 0.06, 0.7, note_hz(n), 0.22, BELL, release=0.6, shape=2)
    made["GetReward"] = write("GetReward", o, 0.75)

    o = buf(0.6)
    for k, n in enumerate((84, 91)):
        tone(o, k * 0.08, 0.4, note_hz(n), 0.3, BELL, release=0.35, shape=2)
    made["GetCoins"] = write("GetCoins", o, 0.65)

    # Loops: a whole number of cycles of every partial so that they join without a click.
    def engine_loop(name, base, seconds, rough):
        o = buf(seconds + 0.1)
        n = len(o)
        cycles = 2 * round(base * seconds / 2)  # even, for the half-rate wobble
        f = cycles / seconds
        firing = (1.0, 0.6, 0.45, 0.3, 0.2, 0.12, 0.08)
        y = 0.0
        noise_seq = [rng.uniform(-1, 1) for _ in range(n)]
        for i in range(n):
            ph = TAU * f * i / RATE
            v = sum(w * math.sin(ph * h) for h, w in enumerate(firing, 1))
            # The combustion pulse: a little amplitude wobble at the firing rate.
            v *= 0.8 + 0.2 * math.sin(ph * 0.5)
            y += 0.3 * (noise_seq[i] - y)
            o[i] = v + rough * y
        return write(name, loopify(o, 0.1), 0.6, loop=True)

    made["EngineLoop_Car"] = engine_loop("EngineLoop_Car", 45, 1.0, 0.15)
    made["EngineLoop_Truck"] = engine_loop("EngineLoop_Truck", 30, 1.0, 0.25)
    made["EngineLoop_Plane"] = engine_loop("EngineLoop_Plane", 70, 1.0, 0.5)

    o = buf(4.25)  # wind: two slow gusts of soft noise
    y = 0.0
    for i in range(len(o)):
        t = i / RATE
        gust = 0.4 + 0.6 * math.sin(TAU * t / 4.0) ** 2 * (0.7 + 0.3 * math.sin(TAU * t / 2.0) ** 2)
        y += 0.03 * (rng.uniform(-1, 1) - y)
        o[i] = y * gust
    made["WindLoop"] = write("WindLoop", loopify(o, 0.25), 0.45, loop=True)

    o = buf(0.8)  # indicator: tick-tock
    noise(o, 0.0, 0.02, 0.6, rng, cutoff=0.6)
    tone(o, 0.0, 0.03, 2200, 0.3, SOFT)
    noise(o, 0.4, 0.02, 0.5, rng, cutoff=0.5)
    tone(o, 0.4, 0.03, 1700, 0.3, SOFT)
    made["FlashLoop"] = write("FlashLoop", o, 0.5, loop=True)

    o = buf(3.2)  # rain: bright noise with droplets
    y = 0.0
    for i in range(len(o)):
        y += 0.5 * (rng.uniform(-1, 1) - y)
        o[i] = 0.3 * y
    for _ in range(60):
        tone(o, rng.uniform(0, 3.1), 0.03, rng.uniform(2000, 4000), 0.2, SOFT)
    made["RainLoop"] = write("RainLoop", loopify(o, 0.2), 0.4, loop=True)
    return made


# ---------------------------------------------------------------- music

MAJOR = (0, 4, 7)
MINOR = (0, 3, 7)


def music(name, key, bpm, progression, bars_per_chord, melody_seed, rng, brightness):
    """A soft loop: pad chords, a walking bass, a gentle arpeggio and a few melody notes."""
    beat = 60.0 / bpm
    bar = 4 * beat
    total = bar * bars_per_chord * len(progression)
    o = buf(total)
    mrng = random.Random(melody_seed)
    for c, (degree, quality) in enumerate(progression):
        start = c * bar * bars_per_chord
        length = bar * bars_per_chord
        root = key + degree
        for iv in quality:  # pad
            tone(o, start, length + 0.4, note_hz(root + 48 - 12 + iv + 12), 0.07, WARM,
                 attack=0.4, release=0.6, vibrato=0.002, wrap=True)
        for b in range(int(4 * bars_per_chord)):  # bass on the beats
            n = root + 36 + (7 if b % 4 == 2 else 0)
            tone(o, start + b * beat, beat * 0.9, note_hz(n), 0.12, SOFT, attack=0.01,
                 release=0.2, wrap=True)
        steps = int(8 * bars_per_chord)  # arpeggio in eighths
        arp = [quality[0], quality[1], quality[2], 12, quality[2], quality[1]]
        for s in range(steps):
            n = root + 60 + arp[s % len(arp)]
            tone(o, start + s * beat / 2, beat * 0.6, note_hz(n), 0.035 * brightness, BELL,
                 release=0.25, shape=2, wrap=True)
        for s in range(int(2 * bars_per_chord)):  # melody: a few chord tones, half notes
            if mrng.random() < 0.7:
                n = root + 72 + mrng.choice(quality + (12,))
                tone(o, start + s * 2 * beat, beat * 1.8, note_hz(n), 0.05, (1.0, 0.15, 0.05),
                     attack=0.05, release=0.5, vibrato=0.004, wrap=True)
    return write(name, o, 0.6, loop=True)


PLAYLISTS = [
    # name, key (MIDI), bpm, progression, bars per chord, brightness
    ("Cover", 60, 96, [(0, MAJOR), (9, MINOR), (5, MAJOR), (7, MAJOR)], 1, 1.0),
    ("InGame", 62, 100, [(0, MAJOR), (7, MAJOR), (9, MINOR), (5, MAJOR)], 1, 0.9),
    ("InGame_CareerMode", 65, 104, [(0, MAJOR), (5, MAJOR), (9, MINOR), (7, MAJOR)], 1, 1.0),
    ("InGame_SmallCar", 67, 112, [(0, MAJOR), (4, MINOR), (5, MAJOR), (7, MAJOR)], 1, 1.2),
    ("InGame_Truck", 57, 88, [(0, MINOR), (8, MAJOR), (3, MAJOR), (10, MAJOR)], 1, 0.8),
    ("InGame_Forklift", 64, 100, [(0, MAJOR), (9, MINOR), (2, MINOR), (7, MAJOR)], 1, 1.0),
    ("InGame_Plane", 62, 84, [(0, MAJOR), (5, MAJOR), (7, MAJOR), (5, MAJOR)], 1, 1.1),
    ("InGame_ConstructionCrane", 59, 92, [(0, MINOR), (5, MINOR), (8, MAJOR), (7, MAJOR)], 1, 0.9),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    rng = random.Random(20240611)
    made = sfx(rng)
    songs = {}
    for k, (name, key, bpm, prog, bars, bright) in enumerate(PLAYLISTS):
        # One bar a chord; the progression repeats until the loop lasts at least 10 s.
        reps = math.ceil(10.0 / (4 * len(prog) * 60.0 / bpm))
        songs[name] = music("Music_" + name, key, bpm, prog * reps, bars, 100 + k, rng, bright)

    def group(name, variations=None, volume=1.0, voices=2):
        return {"name": name, "volume": volume, "voices": voices,
                "variations": [{"clip": "Sounds/" + v} for v in (variations or [made[name]])]}

    groups = [group(n) for n in sorted(made) if not n.startswith("BodyHit_")]
    groups.append(group("BodyHit", ["BodyHit_1", "BodyHit_2"]))
    groups.sort(key=lambda g: g["name"])
    setup = {
        "groups": groups,
        "playlists": [{"name": n, "songs": [{"clip": "Sounds/" + songs[n], "volume": 0.8}]}
                      for n, *_ in PLAYLISTS],
    }
    with open(os.path.join(OUT, "AudioSetup.json"), "w") as f:
        json.dump(setup, f, indent=1, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
