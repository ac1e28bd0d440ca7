#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "data/files/CFArqEx.h"
#include "data/files/CFGeradorMD5.h"

// A stored record is sealed when it ends in the field szMD5.
template <class Reg>
concept RegistroSelado = requires {
    &Reg::szMD5;
};

template <RegistroSelado Reg>
bool TemSeloValido(const Reg& reg) {
    return CCFGeradorMD5::ValidaMD5Registro(&reg, sizeof reg);
}

template <class Reg>
bool TudoZero(const Reg& reg) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&reg);
    return std::all_of(bytes, bytes + sizeof reg, [](uint8_t b) { return b == 0; });
}

// The one rule for sealing a record that is written from a stored one, `armazenado` as it was read: in its place, into
// another file or into another layout. The new record is sealed only where the stored one is what this system wrote:
// its seal held, or it is all zeros, a gap that the engine left and nobody wrote. Otherwise it keeps the stored seal
// bytes, so that the check still reports it: sealing it anew would vouch for whatever changed it outside the system.
// A record that a failed write of this system broke does not reach here broken: the engine puts back what it held
// before any writer of the process reads that file again, or fails that writer (CCFArqBase::RegravaBytes). A new layout
// without a seal takes nothing; an old layout without one has nothing to vouch for, and the new one is sealed.
template <class Armazenado, class Novo>
[[nodiscard]] HRESULT SelaComoArmazenado(const Armazenado& armazenado, Novo& novo) {
    if constexpr (RegistroSelado<Novo>) {
        static_assert(offsetof(Novo, szMD5) + CCFGeradorMD5::kTamanhoSelo == sizeof(Novo));
        if constexpr (RegistroSelado<Armazenado>) {
            static_assert(sizeof armazenado.szMD5 == sizeof novo.szMD5);
            if (!TemSeloValido(armazenado) && !TudoZero(armazenado)) {
                std::memcpy(novo.szMD5, armazenado.szMD5, sizeof novo.szMD5);
                return S_OK;
            }
        }
        return CCFGeradorMD5::GravaMD5Registro(&novo, sizeof novo) ? S_OK : E_OUTOFMEMORY;
    }
    return S_OK;
}

// Returned by the visitor of a scan to end it early, with success.
inline constexpr HRESULT kInterrompe = MakeResult(0x7FFFFFFF);

// A fixed-record file that knows its record. A record is sealed as it is written (Grava, Regrava, Acrescenta,
// AcrescentaLista, GravaRegistroZero), but one written over a stored record whose seal does not hold keeps that seal
// (CCFArqEx::GravaRegistro), unless the caller says that it comes whole from outside (GravaDeFora,
// GravaRegistroZeroDeFora). One written from a stored record into another place follows SelaComoArmazenado
// (AcrescentaDerivado). No read tests the seal, since what a bad one means is the caller's rule (TemSeloValido).
// Positions count from 1, and 0 is "none": reading it gives the zero header.
template <class Reg>
class CCFArqRegistros : public CCFArqEx {
    static_assert(std::is_trivially_copyable_v<Reg>);

public:
    CCFArqRegistros() : CCFArqEx(sizeof(Reg), RegistroSelado<Reg>) {}

    [[nodiscard]] HRESULT Abrir(const std::string& nome, ModoArquivo modo, Criacao criacao) {
        return CCFArqEx::Abrir(nome, modo, sizeof(Reg), criacao);
    }

    [[nodiscard]] HRESULT Le(uint32_t posicao, Reg& reg) { return CCFArqEx::Le(posicao, &reg); }

    // A run of children. The list grows as it is read, so a damaged count cannot exhaust the memory. A run that starts
    // at 0 is empty, whatever its count.
    [[nodiscard]] HRESULT LeLista(uint32_t primeira, uint32_t quantidade, std::vector<Reg>& regs) {
        regs.clear();
        return PercorreLista(primeira, quantidade, [&](uint32_t, const Reg& reg) { regs.push_back(reg); });
    }

    // Calls visita(posicao, reg) for each record that the file holds now, in order. The visitor may write to the file.
    // It returns nothing, or an HRESULT: a failure ends the scan and is its result, kInterrompe ends it with S_OK.
    template <class Visita>
    [[nodiscard]] HRESULT Percorre(Visita&& visita) {
        uint32_t quantidade = 0;
        CF_RETORNA_SE_FALHA(Conta(quantidade));
        return PercorreLista(1, quantidade, visita);
    }

    // As Percorre, over the run of `quantidade` records from `primeira`, such as a record's children. A run that
    // starts at 0, "none", is empty: the zero header is no child of anything.
    template <class Visita>
    [[nodiscard]] HRESULT PercorreLista(uint32_t primeira, uint32_t quantidade, Visita&& visita) {
        using Resultado = std::invoke_result_t<Visita&, uint32_t, Reg&>;
        static_assert(std::is_void_v<Resultado> || std::is_same_v<Resultado, HRESULT>);
        if (primeira == 0)
            return S_OK;
        for (uint32_t lidos = 0; lidos < quantidade; ++lidos) {
            const uint32_t posicao = primeira + lidos;
            Reg reg;
            // The first record is read in full, which drops a buffer that is too old; the others come from the buffer
            // while it holds them, without asking the clock each time.
            if (const uint8_t* bytes = lidos != 0 ? NoBuffer(posicao) : nullptr)
                std::memcpy(&reg, bytes, sizeof reg);
            else
                CF_RETORNA_SE_FALHA(Le(posicao, reg));
            if constexpr (std::is_void_v<Resultado>)
                visita(posicao, reg);
            else if (const HRESULT hr = visita(posicao, reg); Failed(hr) || hr == kInterrompe)
                return Failed(hr) ? hr : S_OK;
        }
        return S_OK;
    }

    // The first record for which condicao(reg) holds. Finding none is no failure: it gives position 0 and a zero
    // record, which Grava would append.
    template <class Condicao>
    [[nodiscard]] HRESULT Procura(Condicao&& condicao, uint32_t& posicao, Reg& reg) {
        posicao = 0;
        reg = {};
        return Percorre([&](uint32_t atual, const Reg& lido) {
            if (!condicao(lido))
                return S_OK;
            posicao = atual;
            reg = lido;
            return kInterrompe;
        });
    }

    // Writes at the position or, when that is 0, appends and sets it.
    [[nodiscard]] HRESULT Grava(uint32_t& posicao, Reg reg) {
        CF_RETORNA_SE_FALHA(Sela(reg));
        return GravaRegistro(posicao, &reg);
    }

    // Grava of a record that the caller took whole from outside, nothing of the stored one in it: it is sealed anew
    // even over a stored record whose seal did not hold, since nothing of that one is left.
    [[nodiscard]] HRESULT GravaDeFora(uint32_t& posicao, const Reg& reg) {
        return DeFora([&] { return Grava(posicao, reg); });
    }

    [[nodiscard]] HRESULT Acrescenta(const Reg& reg) {
        uint32_t posicao = 0;
        return Grava(posicao, reg);
    }

    // Appends a run of children with one write. An empty run starts at 0.
    [[nodiscard]] HRESULT AcrescentaLista(std::vector<Reg> regs, uint32_t& primeira) {
        for (Reg& reg : regs)
            CF_RETORNA_SE_FALHA(Sela(reg));
        return AcrescentaRegistros(regs.data(), regs.size(), primeira);
    }

    // Replaces a record that exists: position 0, or one past the end, is refused.
    [[nodiscard]] HRESULT Regrava(uint32_t posicao, const Reg& reg) {
        CF_RETORNA_SE_FALHA(VerificaPosicao(posicao));
        return Grava(posicao, reg);
    }

    // Writes back a record that exists, as `lido` was read from it, with a few of its fields changed, sealed as
    // SelaComoArmazenado says.
    [[nodiscard]] HRESULT RegravaAlterado(uint32_t posicao, const Reg& lido, Reg alterado) {
        CF_RETORNA_SE_FALHA(VerificaPosicao(posicao));
        CF_RETORNA_SE_FALHA(SelaComoArmazenado(lido, alterado));
        return GravaRegistro(posicao, &alterado);
    }

    // Appends a copy of a record of another file, as `lido` was read from it, with a few of its fields changed, sealed
    // as SelaComoArmazenado says.
    template <class Lido>
    [[nodiscard]] HRESULT AcrescentaDerivado(const Lido& lido, Reg derivado) {
        CF_RETORNA_SE_FALHA(SelaComoArmazenado(lido, derivado));
        uint32_t posicao = 0;
        return GravaRegistro(posicao, &derivado);
    }

    // Reads a record, lets altera(reg) change it and writes it back as RegravaAlterado does.
    template <class Alteracao>
    [[nodiscard]] HRESULT Altera(uint32_t posicao, Alteracao&& altera) {
        static_assert(std::is_void_v<std::invoke_result_t<Alteracao&, Reg&>>);
        Reg lido;
        CF_RETORNA_SE_FALHA(Le(posicao, lido));
        Reg reg = lido;
        altera(reg);
        return RegravaAlterado(posicao, lido, reg);
    }

    // For the files whose only record is record 0.
    [[nodiscard]] HRESULT LeRegistroZero(Reg& reg) { return Le(0, reg); }
    [[nodiscard]] HRESULT GravaRegistroZero(Reg reg) {
        CF_RETORNA_SE_FALHA(Sela(reg));
        return CCFArqEx::GravaRegistroZero(&reg, sizeof reg);
    }
    [[nodiscard]] HRESULT GravaRegistroZeroDeFora(const Reg& reg) {
        return DeFora([&] { return GravaRegistroZero(reg); });
    }

private:
    static HRESULT Sela([[maybe_unused]] Reg& reg) {
        if constexpr (RegistroSelado<Reg>) {
            static_assert(offsetof(Reg, szMD5) + CCFGeradorMD5::kTamanhoSelo == sizeof(Reg));
            return CCFGeradorMD5::GravaMD5Registro(&reg, sizeof reg) ? S_OK : E_OUTOFMEMORY;
        }
        return S_OK;
    }
};
