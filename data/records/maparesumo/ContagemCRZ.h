#pragma once

#include <cstdint>

// A printer's CRZ has four digits: after its last, 9999, the printer counts again from 1; 0 stands before its first
// reduction, as the last CRZ sent of a printer that has sent nothing. Every comparison of two CRZs goes through these,
// so that a reduction of a new round comes after those of the round before it.
constexpr uint32_t kUltimoCRZ = 9999;

// The reduction that the printer makes after `crz`.
constexpr uint32_t CRZSeguinte(uint32_t crz) {
    return crz % kUltimoCRZ + 1;
}

// The reduction that the printer made before `crz`: 9999 before a new round's 1, and 0 before 0. Before a printer's
// very first CRZ 1 there is none, which the holder of the reductions tells by finding no 9999.
constexpr uint32_t CRZAnterior(uint32_t crz) {
    return crz == 0 ? 0 : (crz + kUltimoCRZ - 2) % kUltimoCRZ + 1;
}

// How many reductions the printer makes from `de` on to reach `ate`: 0 for the same CRZ, `ate` itself from 0.
constexpr uint32_t ReducoesAte(uint32_t de, uint32_t ate) {
    return de == 0 ? ate : (ate + kUltimoCRZ - de % kUltimoCRZ) % kUltimoCRZ;
}

// Whether the reduction `crz` comes after `anterior`: it lies ahead of it by less than half a round, so that a CRZ that
// came round after 9999 is told from one that went back. Every CRZ comes after 0.
constexpr bool CRZPosterior(uint32_t crz, uint32_t anterior) {
    const uint32_t distancia = ReducoesAte(anterior, crz);
    return crz != 0 && distancia != 0 && (anterior == 0 || distancia < (kUltimoCRZ + 1) / 2);
}

// The later of two CRZs.
constexpr uint32_t CRZMaisRecente(uint32_t a, uint32_t b) {
    return CRZPosterior(a, b) ? a : b;
}
