#!/usr/bin/python3
"""Authoring check: decodes the resistor's burn sound with SDL2 (the player the
program uses) and compares it with the synthesised signal."""

import ctypes
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sounds  # noqa: E402


class AudioSpec(ctypes.Structure):
    _fields_ = [('freq', ctypes.c_int), ('format', ctypes.c_uint16),
                ('channels', ctypes.c_uint8), ('silence', ctypes.c_uint8),
                ('samples', ctypes.c_uint16), ('padding', ctypes.c_uint16),
                ('size', ctypes.c_uint32), ('callback', ctypes.c_void_p),
                ('userdata', ctypes.c_void_p)]


def main():
    path = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                        'files', 'resistor_burn.wav')
    sdl = ctypes.CDLL('libSDL2-2.0.so.0')
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_LoadWAV_RW.restype = ctypes.c_void_p
    sdl.SDL_LoadWAV_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.POINTER(AudioSpec),
                                   ctypes.POINTER(ctypes.POINTER(ctypes.c_uint8)),
                                   ctypes.POINTER(ctypes.c_uint32)]
    spec = AudioSpec()
    buffer = ctypes.POINTER(ctypes.c_uint8)()
    length = ctypes.c_uint32()
    source = sdl.SDL_RWFromFile(path.encode(), b'rb')
    if not sdl.SDL_LoadWAV_RW(source, 1, ctypes.byref(spec), ctypes.byref(buffer),
                              ctypes.byref(length)):
        sys.exit('SDL cannot decode the file')
    decoded = ctypes.cast(buffer, ctypes.POINTER(ctypes.c_int16))
    frames = length.value // 4
    left, right = sounds.resistor_burn()
    error = power = 0.0
    for i in range(len(left)):
        for ch, source_channel in enumerate((left, right)):
            x = source_channel[i] * 32767
            error += (decoded[2 * i + ch] - x) ** 2
            power += x * x
    print(f'{spec.channels} channels, {spec.freq} Hz, {frames} frames decoded, '
          f'signal to noise {10 * math.log10(power / error):.1f} dB')


if __name__ == '__main__':
    main()
