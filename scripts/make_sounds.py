#!/usr/bin/env python3
"""Writes the game's music loops and sound effects to assets/audio as WAV files.

Everything is synthesised from fixed note lists (no randomness), so running the script again
gives the same bytes. Clip names are those of assets/config/AudioConfig.json.
"""
import math
import os
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "audio")

# Semitones above A4 (440 Hz).
def freq(semitone):
    return 440.0 * 2.0 ** (semitone / 12.0)


def tone(buf, start, seconds, f, volume, attack=0.01, release=0.08, harmonics=(1.0, 0.3, 0.1)):
    """Adds a note with a soft attack and an exponential tail to buf (a list of floats)."""
    n = int(seconds * RATE)
    s0 = int(start * RATE)
    if s0 + n > len(buf):
        buf.extend([0.0] * (s0 + n - len(buf)))
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        tail = seconds - t
        if tail < release:
            env *= max(0.0, tail / release)
        env *= math.exp(-2.5 * t / max(seconds, 1e-3))
        v = 0.0
        for k, a in enumerate(harmonics, start=1):
            v += a * math.sin(2 * math.pi * f * k * t)
        buf[s0 + i] += volume * env * v


def write(name, buf, seconds=None):
    if seconds is not None:
        n = int(seconds * RATE)
        buf = (buf + [0.0] * n)[:n]
    peak = max(1e-9, max(abs(x) for x in buf))
    scale = min(1.0, 0.9 / peak)
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, x * scale)) * 32767))) for x in buf)
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(f"{path}: {len(buf) / RATE:.2f} s")


def sequence(notes, step, volume=0.5, length=None, bass=None, bass_step=None):
    """notes: semitones (None = rest), one per step; an optional slower bass line under them."""
    buf = []
    for i, s in enumerate(notes):
        if s is not None:
            tone(buf, i * step, step * 1.8, freq(s), volume)
    if bass:
        bs = bass_step or step * 4
        for i, s in enumerate(bass):
            tone(buf, i * bs, bs, freq(s - 24), volume * 0.6, attack=0.05, release=0.3, harmonics=(1.0, 0.15))
    return buf


def music():
    # Menu: a calm loop in C major pentatonic, 8 s.
    menu = [3, 7, 10, 7, 12, 10, 7, 5, 3, 5, 7, 10, 7, 5, 3, None] * 2
    write("menu_music", sequence(menu, 0.25, bass=[3, 3, -2, 0, 3, 3, -2, 0], bass_step=1.0), seconds=8.0)
    # Colouring: two gentle loops, 10 s each, different tunes and tempos.
    c1 = [10, 12, 15, 12, 10, 7, 10, None, 12, 15, 17, 15, 12, 10, 7, None] * 2 + [10, 7, 5, 3, 5, 7, 10, None]
    write("coloring_music_1", sequence(c1, 0.25, volume=0.4, bass=[3, 8, 5, 10, 3, 8, 5, 10, 3, 3], bass_step=1.0),
          seconds=10.0)
    c2 = [15, None, 12, 10, 12, None, 7, 10, 8, None, 12, 15, 17, None, 15, 12] * 2
    write("coloring_music_2", sequence(c2, 0.3125, volume=0.4, bass=[8, 3, 5, 0, 8, 3, 5, 0], bass_step=1.25),
          seconds=10.0)


def effects():
    buf = []
    tone(buf, 0, 0.06, freq(27), 0.6, attack=0.002, release=0.03, harmonics=(1.0, 0.5))
    write("click", buf, seconds=0.08)
    buf = []
    for i, s in enumerate([15, 19, 22, 27]):
        tone(buf, i * 0.12, 0.5, freq(s), 0.5)
    write("win", buf, seconds=1.0)
    buf = []
    for i, s in enumerate([10, 15, 22]):
        tone(buf, i * 0.08, 0.3, freq(s), 0.5)
    write("start_coloring", buf, seconds=0.5)
    buf = []
    for i, s in enumerate([22, 15, 10]):
        tone(buf, i * 0.08, 0.3, freq(s), 0.5)
    write("back_to_menu", buf, seconds=0.5)
    for n, chord in enumerate([[15, 19, 22], [17, 20, 24], [19, 22, 27]], start=1):
        buf = []
        for i, s in enumerate(chord):
            tone(buf, i * 0.05, 0.4, freq(s), 0.4)
        write(f"color_complete_{n}", buf, seconds=0.6)
    buf = []
    for i in range(12):
        tone(buf, i * 0.04, 0.25, freq(24 + (i * 5) % 17), 0.3, harmonics=(1.0, 0.2, 0.2))
    write("magic", buf, seconds=0.8)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    music()
    effects()
