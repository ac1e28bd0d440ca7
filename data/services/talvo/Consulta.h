#pragma once

// The shape that the questions about the imported tables share:
//
//     return Consulta<&CCFArqBufferVendedor::vendedores>(*this).Le(ponteiro, ps);
//     return Consulta<&CCFArqBufferECF::emissores>(*this).Busca(lista, passa, leAliquotas);
//
// `passa(posicao, reg)` is the filter. A stored record becomes its interface record through RegToPs, and then
// `completa(tabela, reg, ps)` adds whatever lies in the table's other files. An output is emptied before anything else,
// so that a failure leaves it empty rather than with what an earlier call put there; it must hold no blocks.

#include <algorithm>
#include <vector>

#include "base/dates/CFDataEx.h"
#include "base/text/CampoTexto.h"
#include "base/text/Texto.h"
#include "data/files/Tabelas.h"
#include "data/files/records/RegPsCadastros.h"
#include "data/files/records/RegPsProduto.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/services/Filtros.h"
#include "data/services/ListasGravadas.h"
#include "data/services/Servidor.h"

// ---- Filters

// Whether the last valid day of something, 0 for none, is still to end.
inline bool EstaValido(uint32_t ultimoDia) {
    return ultimoDia == 0 || ultimoDia >= CCFDataEx::Hoje().GetData();
}

// Makes a `passa` of verifica(posicao, reg, filtro).
template <class Reg, class Filtro>
auto ComFiltro(bool (*verifica)(uint32_t, const Reg&, const Filtro&), const Filtro& filtro) {
    return [verifica, &filtro](uint32_t posicao, const Reg& reg) { return verifica(posicao, reg, filtro); };
}

// ---- Reads

template <class Lista>
using ElementoDe = std::remove_pointer_t<decltype(Lista::pLista)>;

inline constexpr auto kSemFilhos = [](auto&, const auto&, auto*) { return S_OK; };

// A `completa` that reads the children only when the caller has asked for them.
template <class Completa>
auto SePedidos(uint8_t tipoLeitura, Completa leFilhos) {
    return [=](auto& tabela, const auto& reg, auto* ps) {
        return (tipoLeitura & LeituraCadastro::Filhos) != 0 ? leFilhos(tabela, reg, ps) : S_OK;
    };
}

template <auto kArquivo>
class Consulta;

// A table of the service's company, or of its replica, that opens for reading at the first question. kArquivo is the
// file that is asked about.
template <class Tabela, class Arquivo, Arquivo Tabela::*kArquivo>
class Consulta<kArquivo> : public Tabela {
    template <class R>
    static R RegistroDe(CCFArqRegistros<R>&);

public:
    using Reg = decltype(RegistroDe(std::declval<Arquivo&>()));

    explicit Consulta(const CServidor& servidor) : Tabela(servidor, servidor.GetBaseLocal()) {}

    // The record at a position, deleted or not. Position 0 gives an empty one.
    [[nodiscard]] HRESULT LeReg(uint32_t posicao, Reg& reg) {
        CF_RETORNA_SE_FALHA(this->Abrir(ModoArquivo::Leitura));
        return (this->*kArquivo).Le(posicao, reg);
    }

    template <class Ps, class Completa = decltype(kSemFilhos)>
    [[nodiscard]] HRESULT Le(uint32_t posicao, Ps* ps, Completa completa = {}) {
        *ps = {};
        Reg reg;
        CF_RETORNA_SE_FALHA(LeReg(posicao, reg));
        return Converte(posicao, reg, ps, completa);
    }

    // The records that pass, in the order of the file.
    template <class Lista, class Passa, class Completa = decltype(kSemFilhos)>
    [[nodiscard]] HRESULT Busca(Lista* lista, Passa passa, Completa completa = {}) {
        using Ps = ElementoDe<Lista>;
        *lista = {};
        std::vector<CCFDono<Ps>> achados;
        CF_RETORNA_SE_FALHA(Percorre([&](uint32_t posicao, const Reg& reg) {
            return passa(posicao, reg) ? Converte<Ps>(posicao, reg, &achados.emplace_back(), completa) : S_OK;
        }));
        DefineLista(*lista, &Lista::pLista, std::move(achados));
        return S_OK;
    }

    template <class Passa>
    [[nodiscard]] HRESULT BuscaPonteiros(_REG_CF_PONTEIROSPS* lista, Passa passa) {
        *lista = {};
        std::vector<uint32_t> achados;
        CF_RETORNA_SE_FALHA(Percorre([&](uint32_t posicao, const Reg& reg) {
            if (passa(posicao, reg))
                achados.push_back(posicao);
        }));
        DefineLista(*lista, &_REG_CF_PONTEIROSPS::pLista, achados);
        return S_OK;
    }

    template <class Visita>
    [[nodiscard]] HRESULT Percorre(Visita&& visita) {
        CF_RETORNA_SE_FALHA(this->Abrir(ModoArquivo::Leitura));
        return (this->*kArquivo).Percorre(visita);
    }

    // For a record that the caller has read from this table.
    template <class Ps, class Completa = decltype(kSemFilhos)>
    [[nodiscard]] HRESULT Converte(uint32_t posicao, const Reg& reg, Ps* ps, Completa completa = {}) {
        CCFDono<Ps> convertido;
        Ps* const registro = &convertido;
        RegToPs(posicao, reg, registro);
        CF_RETORNA_SE_FALHA(completa(*this, reg, registro));
        convertido.Entrega(ps);
        return S_OK;
    }
};

// Gives *ps the first record of what a search of the service finds for the filter; an empty record when it finds none,
// so that no match never passes for the record that the caller held before. *ps must hold no blocks.
template <class Servico, class Filtro, class Lista, class... Resto>
[[nodiscard]] HRESULT PrimeiroDe(Servico* servico, HRESULT (Servico::*busca)(const Filtro&, Lista*, Resto...),
                                 const std::type_identity_t<Filtro>& filtro, ElementoDe<Lista>* ps,
                                 std::type_identity_t<Resto>... resto) {
    *ps = {};
    CCFDono<Lista> lista;
    CF_RETORNA_SE_FALHA((servico->*busca)(filtro, &lista, resto...));
    if (lista.ulQuantidade != 0)
        *ps = std::exchange(lista.pLista[0], {});
    return S_OK;
}

// Sorts a list by a text field, ignoring case. Records with equal texts keep their order.
template <class Lista, class Ps, size_t N>
void OrdenaPor(Lista* lista, char (Ps::*campo)[N]) {
    const std::span<Ps> registros = LeLista(*lista, &Lista::pLista);
    // The records are large and the texts costly to fold, so only folded keys are sorted.
    std::vector<std::pair<std::string, size_t>> ordem;
    ordem.reserve(registros.size());
    for (const Ps& registro : registros)
        ordem.emplace_back(Minusculas(VeCampo(registro.*campo)), ordem.size());
    std::sort(ordem.begin(), ordem.end());

    const std::vector<Ps> desordenados(registros.begin(), registros.end());
    for (size_t i = 0; i < ordem.size(); ++i)
        registros[i] = desordenados[ordem[i].second];
}
