#include "data/services/cupom/IndiceCupons.h"

#include <map>
#include <mutex>
#include <set>

#include "base/Codigos.h"
#include "data/services/ListasGravadas.h"
#include "platform/FileSystem.h"

namespace IndiceCupons {
namespace {

// A host serves a few companies, each with today and perhaps a day that a terminal is catching up on.
constexpr size_t kMaximoDias = 16;

using Estado = std::optional<std::pair<uint64_t, platform::Time>>;

struct Entrada {
    uint32_t emissorECF;
    uint32_t coo;
    uint32_t posicao;
    auto operator<=>(const Entrada&) const = default;
};

struct Dia {
    Estado estado;  // of the file, when the entries last covered all of it
    std::set<Entrada> entradas;
};

std::mutex g_mutex;
std::map<std::string, Dia> g_dias;  // by file name

Estado EstadoDe(const Arquivo& cupons) {
    const auto info = platform::GetFileInfo(cupons.GetNome());
    return info ? Estado({info->size, info->modified}) : std::nullopt;
}

// Null when the file has no index, or has changed behind it.
Dia* DiaAtual(const Arquivo& cupons) {
    const auto dia = g_dias.find(cupons.GetNome());
    return dia != g_dias.end() && dia->second.estado && dia->second.estado == EstadoDe(cupons) ? &dia->second : nullptr;
}

HRESULT Indexa(Arquivo& cupons, Dia*& indexado) {
    Dia dia{EstadoDe(cupons), {}};
    CF_RETORNA_SE_FALHA(cupons.Percorre([&](uint32_t posicao, const REG_CF_CUPOM& reg) {
        dia.entradas.insert({reg.ulPonteiroEmissorECF, reg.ulNumeroCOO, posicao});
    }));
    if (g_dias.size() >= kMaximoDias)
        g_dias.clear();
    indexado = &(g_dias[cupons.GetNome()] = std::move(dia));
    return S_OK;
}

}  // namespace

Serie SerieDe(uint8_t origem) {
    return origem == OrigemVenda::TelaCupom ? Serie::NotaManual : Serie::Impressora;
}

HRESULT Procura(Arquivo& cupons, Serie serie, uint32_t emissorECF, uint32_t coo, uint32_t& posicao, REG_CF_CUPOM& reg) {
    posicao = 0;
    const std::lock_guard trava(g_mutex);
    Dia* dia = DiaAtual(cupons);
    if (dia == nullptr)
        CF_RETORNA_SE_FALHA(Indexa(cupons, dia));

    const auto fim = dia->entradas.upper_bound({emissorECF, coo, UINT32_MAX});
    for (auto entrada = dia->entradas.lower_bound({emissorECF, coo, 0}); entrada != fim; ++entrada) {
        CF_RETORNA_SE_FALHA(cupons.Le(entrada->posicao, reg));
        if (!reg.ucExcluido && reg.ulPonteiroEmissorECF == emissorECF && reg.ulNumeroCOO == coo &&
            SerieDe(reg.cTipoOrigem) == serie) {
            posicao = entrada->posicao;
            break;
        }
    }
    return S_OK;
}

namespace {

// Keeps the day's entries covering the file across a write of the coupon at `posicao`.
template <class Escrita>
HRESULT Indexada(Arquivo& cupons, uint32_t& posicao, const REG_CF_CUPOM& reg, Escrita&& escreve) {
    const std::lock_guard trava(g_mutex);
    Dia* const dia = DiaAtual(cupons);
    if (dia != nullptr)
        dia->estado.reset();
    CF_RETORNA_SE_FALHA(escreve());
    if (dia != nullptr) {
        dia->entradas.insert({reg.ulPonteiroEmissorECF, reg.ulNumeroCOO, posicao});
        dia->estado = EstadoDe(cupons);
    }
    return S_OK;
}

}  // namespace

HRESULT Grava(Arquivo& cupons, uint32_t& posicao, const REG_CF_CUPOM& reg) {
    return Indexada(cupons, posicao, reg, [&] { return GravaOuSubstitui(cupons, posicao, reg); });
}

HRESULT Altera(Arquivo& cupons, uint32_t posicao, const REG_CF_CUPOM& lido, const REG_CF_CUPOM& alterado) {
    return Indexada(cupons, posicao, alterado, [&] { return cupons.RegravaAlterado(posicao, lido, alterado); });
}

}  // namespace IndiceCupons
