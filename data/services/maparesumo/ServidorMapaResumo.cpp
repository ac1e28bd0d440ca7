// Storing, finding and reading daily summaries.

#include "data/services/maparesumo/ServidorMapaResumo.h"

#include "base/Trace.h"
#include "base/dates/CFChaveComposta.h"
#include "base/dates/CFDataEx.h"
#include "base/settings/Paths.h"
#include "data/access/CFBufferDados.h"
#include "data/files/CFArqIntencao.h"
#include "data/files/Catalogo.h"
#include "data/files/Tabelas.h"
#include "data/files/records/RegPsDocumentos.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/ContadoresECF.h"
#include "data/services/Filtros.h"
#include "data/services/ListasGravadas.h"
#include "data/services/MsgServicos.h"

namespace {

using Mapa = _REG_CF_MAPA_RESUMOPS;
using Reg = REG_CF_MAPA_RESUMO;
using Filtro = _REG_CF_FILTRO_MAPA_RESUMOPS;

struct ListaTotalizadores {
    _REG_CF_MAPA_RESUMO_TOTALIZADORPS* Mapa::*lista;
    uint32_t Reg::*posicao;
    uint16_t Reg::*quantidade;
};

constexpr ListaTotalizadores kListasTotalizadores[] = {
    {&Mapa::pregListaTotalizadoresICMS, &Reg::ulPosicaoTotalizadoresICMS, &Reg::usQtdTotalizadoresICMS},
    {&Mapa::pregListaTotalizadoresISSQN, &Reg::ulPosicaoTotalizadoresISSQN, &Reg::usQtdTotalizadoresISSQN},
    {&Mapa::pregListaTotalizadoresNF, &Reg::ulPosicaoTotalizadoresNF, &Reg::usQtdTotalizadoresNF},
};

// What a rewrite cannot change.
void Preserva(const Reg& gravado, Reg& reg) {
    reg.ulPonteiroECF = gravado.ulPonteiroECF;
    reg.ulPonteiroFilial = gravado.ulPonteiroFilial;
    reg.ulDataMovimentacao = gravado.ulDataMovimentacao;
    reg.ulChaveCompostaIntegracao = gravado.ulChaveCompostaIntegracao;
    reg.cIntegradoFinanceiro = gravado.cIntegradoFinanceiro;
    reg.cIntegradoEstoque = gravado.cIntegradoEstoque;
    // Figures that did not come from the printer were provisional, so the books must take the new ones.
    const bool definitivo = gravado.cOrigem != OrigemMapaResumo::Outra;
    reg.cIntegradoFiscal = definitivo ? gravado.cIntegradoFiscal : 0;
    reg.cIntegradoContabil = definitivo ? gravado.cIntegradoContabil : 0;
}

HRESULT LeMapa(uint64_t chave, const Reg& reg, Mapa* mapa, uint16_t tipoLeitura, CCFArqBufferMapaResumo& tabela) {
    using namespace LeituraMapaResumo;
    const PartesPedidas se{tipoLeitura};
    RegToPs(reg, mapa);
    mapa->ulChaveCompostaMapaResumo = chave;
    for (const auto& [lista, posicao, quantidade] : kListasTotalizadores)
        CF_RETORNA_SE_FALHA(
            LeFilhos(tabela.totalizadores, se(Totalizadores, reg.*posicao), reg.*quantidade, mapa, lista));
    return LeFilhos(tabela.contadores, se(Contadores, reg.ulPosicaoContadores), reg.usQtdContadores, mapa,
                    &Mapa::pregListaContadores);
}

uint32_t IntegracoesPendentes(const Reg& reg) {
    using namespace IntegracaoPendenteMapaResumo;
    const auto se = [](uint8_t integrado, uint32_t bit) { return integrado ? 0 : bit; };
    return se(reg.cIntegradoBaseCentral, BaseCentral) | se(reg.cIntegradoFiscal, Fiscal) |
           se(reg.cIntegradoContabil, Contabil) | se(reg.cIntegradoFinanceiro, Financeiro) |
           se(reg.cIntegradoEstoque, Estoque);
}

bool VerificaFiltroMapaResumo(const Reg& reg, uint64_t chave, const Filtro& filtro) {
    return AtendeIntervalo(filtro.ulChaveInicial, filtro.ulChaveFinal, chave) &&
           Atende(filtro.ulPonteiroFilial, reg.ulPonteiroFilial) && Atende(filtro.ulPonteiroECF, reg.ulPonteiroECF) &&
           AtendeIntervalo(filtro.ulDataInicial, filtro.ulDataFinal, reg.ulDataMovimentacao) &&
           Atende(filtro.ulCRZ, reg.ulCRZ) && AtendeAlgumBit(filtro.ulIntegracaoPendente, IntegracoesPendentes(reg));
}

}  // namespace

namespace {

// Whether storing `reg` over `gravado`, with the summary's lists, would change nothing. A summary sent again after its
// answer was lost, or after a kill that came once it was stored, then writes nothing: a rewrite would append its lists
// anew, and a new one would count the day twice.
HRESULT MesmoMapa(const Mapa& mapa, const Reg& reg, const Reg& gravado, CCFArqBufferMapaResumo& tabela, bool& igual) {
    igual = false;
    Reg candidato = reg;
    for (const auto& [lista, primeiro, quantidade] : kListasTotalizadores) {
        candidato.*primeiro = gravado.*primeiro;
        candidato.*quantidade = gravado.*quantidade;
    }
    candidato.ulPosicaoContadores = gravado.ulPosicaoContadores;
    candidato.usQtdContadores = gravado.usQtdContadores;
    if (!IguaisSemSelo(candidato, gravado))
        return S_OK;
    for (const auto& [lista, primeiro, quantidade] : kListasTotalizadores) {
        CF_RETORNA_SE_FALHA(
            FilhosIguais(tabela.totalizadores, gravado.*primeiro, gravado.*quantidade, mapa, lista, igual));
        if (!igual)
            return S_OK;
    }
    return FilhosIguais(tabela.contadores, gravado.ulPosicaoContadores, gravado.usQtdContadores, mapa,
                        &Mapa::pregListaContadores, igual);
}

// The position of a summary of the open day that holds what a new one would store; 0 when there is none. A printer
// makes each reduction once.
HRESULT ProcuraGravado(const Mapa& mapa, const Reg& reg, CCFArqBufferMapaResumo& tabela, uint32_t& posicao) {
    posicao = 0;
    return tabela.mapas.Percorre([&](uint32_t atual, const Reg& gravado) {
        if (gravado.ulPonteiroECF != reg.ulPonteiroECF || gravado.ulCRZ != reg.ulCRZ)
            return S_OK;
        Reg candidato = reg;
        Preserva(gravado, candidato);
        bool igual = false;
        CF_RETORNA_SE_FALHA(MesmoMapa(mapa, candidato, gravado, tabela, igual));
        if (!igual)
            return S_OK;
        posicao = atual;
        return kInterrompe;
    });
}

// Of a printer's summaries, held with `crz` on day `dia`, whether its counter has come round since: a new summary of
// that CRZ is then a reduction of a later round. It takes a later day, a grand total that never went back, a CRO that
// never went back (one that came round after its last goes on), and, on the days from the held one's to the new one's,
// reductions far from that CRZ and past the counter's last from it, as the table of the printer's counters tells them.
// A clone or a till with a wrong date gives a CRZ again with none of those behind it.
struct ReducoesDoECF {
    std::vector<std::pair<uint32_t, uint32_t>> crzPorDia;  // (day, CRZ)

    bool DeuVolta(const Reg& gravado, uint32_t diaGravado, const Reg& novo, uint32_t diaNovo) const {
        if (diaNovo <= diaGravado || novo.vTotalizadorGeral < gravado.vTotalizadorGeral ||
            !ContadorSegue(ContadorECF::CRO, gravado.ulCRO, novo.ulCRO))
            return false;
        const TrechoDoContador longe = TrechoLonge(ContadorECF::CRZ, gravado.ulCRZ);
        const TrechoDoContador aposUltimo = TrechoAposUltimo(ContadorECF::CRZ, gravado.ulCRZ);
        bool afastou = false, voltou = false;
        for (const auto& [dia, outro] : crzPorDia) {
            if (dia <= diaGravado || dia > diaNovo)
                continue;
            afastou |= NoTrecho(ContadorECF::CRZ, longe, outro);
            voltou |= NoTrecho(ContadorECF::CRZ, aposUltimo, outro);
        }
        return afastou && voltou;
    }
};

// Whether the folder holds another summary of the printer's reduction: in the open day, or in the daily-summary file of
// any other day, read with no file created. A printer makes each reduction once, so a second copy of its CRZ would
// count the day twice in every book; one of a round of its counter before this one is another reduction.
HRESULT ProcuraCRZ(const Reg& reg, CCFArqBufferMapaResumo& tabela, uint32_t dia, uint32_t& diaGravado) {
    diaGravado = 0;
    ReducoesDoECF doECF;
    std::vector<std::pair<uint32_t, Reg>> mesmos;  // (day, summary) of the same CRZ
    const auto anota = [&](uint32_t diaDoArquivo) {
        return [&, diaDoArquivo](uint32_t, const Reg& gravado) {
            if (gravado.ulPonteiroECF != reg.ulPonteiroECF)
                return;
            doECF.crzPorDia.emplace_back(diaDoArquivo, gravado.ulCRZ);
            if (gravado.ulCRZ == reg.ulCRZ)
                mesmos.emplace_back(diaDoArquivo, gravado);
        };
    };
    CF_RETORNA_SE_FALHA(tabela.mapas.Percorre(anota(dia)));
    std::vector<uint32_t> dias;
    CF_RETORNA_SE_FALHA(CCFArquivos::ListaPeriodos(tabela.GetDiretorio(), Catalogo::MapaResumo, dias));
    for (const uint32_t outro : dias) {
        if (outro == dia)
            continue;
        CCFArqRegistros<Reg> mapas;
        CF_RETORNA_SE_FALHA(
            mapas.Abrir(PathDentroDe(tabela.GetDiretorio(), CCFArquivos::MontaNome(Catalogo::MapaResumo, outro)),
                        ModoArquivo::Leitura, Criacao::Nunca));
        CF_RETORNA_SE_FALHA(mapas.Percorre(anota(outro)));
        CF_RETORNA_SE_FALHA(mapas.Fechar());
    }
    for (const auto& [diaDoMesmo, gravado] : mesmos)
        if (!doECF.DeuVolta(gravado, diaDoMesmo, reg, dia)) {
            diaGravado = diaDoMesmo;
            return S_OK;
        }
    return S_OK;
}

}  // namespace

HRESULT CServidorMapaResumo::Grava(uint64_t chaveEntrada, const Mapa& mapa, uint64_t* chaveSaida) {
    CCFArqBufferMapaResumo tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_MAPA_RESUMO, "CServidorMapaResumo::Grava"));
    CF_RETORNA_SE_FALHA(GravaMapa(chaveEntrada, mapa, *chaveSaida, tabela));
    CF_RETORNA_SE_FALHA(tabela.Conclui());
    EfetuaIntegracao({*chaveSaida});
    return S_OK;
}

HRESULT CServidorMapaResumo::AbreChave(uint64_t chave, ModoArquivo modo, CCFArqBufferMapaResumo& tabela) {
    return AbreExistente(tabela, CCFChaveComposta::GetPeriodo(chave), CCFChaveComposta::GetPosicao(chave), modo);
}

HRESULT CServidorMapaResumo::GravaMapa(uint64_t chaveEntrada, const Mapa& mapa, uint64_t& chaveSaida,
                                       CCFArqBufferMapaResumo& tabela) {
    const uint32_t dia = chaveEntrada != 0 ? CCFChaveComposta::GetPeriodo(chaveEntrada) : mapa.ulDataMovimentacao;
    uint32_t posicao = CCFChaveComposta::GetPosicao(chaveEntrada);
    if (dia == 0)
        return E_INVALIDARG;
    Reg reg;
    PsToReg(mapa, GetBaseLocal(), &reg);
    Reg gravado{};
    bool jaGravado = false;
    if (chaveEntrada == 0) {
        CF_RETORNA_SE_FALHA(tabela.Abrir(dia, ModoArquivo::Gravacao));
        CF_RETORNA_SE_FALHA(ProcuraGravado(mapa, reg, tabela, posicao));
        jaGravado = posicao != 0;
        // Only the server meets two tills, or a summary sent again with other figures.
        if (!jaGravado && !GetBaseLocal() && reg.ulCRZ != 0) {
            uint32_t diaGravado = 0;
            CF_RETORNA_SE_FALHA(ProcuraCRZ(reg, tabela, dia, diaGravado));
            if (diaGravado != 0) {
                GravaTrace("Mapa resumo recusado: CRZ %u do ECF %u, movimento %u, já gravado no movimento %u",
                           reg.ulCRZ, reg.ulPonteiroECF, dia, diaGravado);
                return Falha(Msg::CRZJaGravado);
            }
        }
    } else {
        CF_RETORNA_SE_FALHA(AbreChave(chaveEntrada, ModoArquivo::Gravacao, tabela));
        CF_RETORNA_SE_FALHA(tabela.mapas.Le(posicao, gravado));
        Preserva(gravado, reg);
        CF_RETORNA_SE_FALHA(MesmoMapa(mapa, reg, gravado, tabela, jaGravado));
    }
    if (jaGravado) {
        chaveSaida = CCFChaveComposta::DoMapaResumo(dia, posicao);
        return S_OK;
    }
    // The lists and the summary that points at them are stored together or not at all.
    CCFArqIntencao operacao;
    CF_RETORNA_SE_FALHA(operacao.Inicia(tabela, CF_MARCA_MAPA_RESUMO));

    for (const auto& [lista, primeiro, quantidade] : kListasTotalizadores)
        CF_RETORNA_SE_FALHA(AcrescentaFilhos(tabela.totalizadores, mapa, lista, reg.*primeiro, reg.*quantidade));
    CF_RETORNA_SE_FALHA(AcrescentaFilhos(tabela.contadores, mapa, &Mapa::pregListaContadores, reg.ulPosicaoContadores,
                                         reg.usQtdContadores));
    CF_RETORNA_SE_FALHA(tabela.Sincroniza());
    // A rewrite carries fields of the stored record, and so is sealed as that record's seal allows.
    CF_RETORNA_SE_FALHA(chaveEntrada == 0 ? tabela.mapas.Grava(posicao, reg)
                                          : tabela.mapas.RegravaAlterado(posicao, gravado, reg));
    CF_RETORNA_SE_FALHA(operacao.Conclui());
    chaveSaida = CCFChaveComposta::DoMapaResumo(dia, posicao);
    return S_OK;
}

HRESULT CServidorMapaResumo::GetDataFiltro(const Filtro& filtro, uint32_t& primeiro, uint32_t& ultimo) {
    primeiro = std::max(filtro.ulDataInicial, filtro.ulDataTreeViewInicial);
    ultimo = std::min(LimiteFinal(filtro.ulDataFinal), LimiteFinal(filtro.ulDataTreeViewFinal));
    const bool semUltimo = filtro.ulDataFinal == 0 && filtro.ulDataTreeViewFinal == 0;
    if (primeiro == 0 || semUltimo) {
        CCFDadosMestre dados;
        CF_RETORNA_SE_FALHA(GetConexoes()->LeMestre(&dados));
        const _REG_CF_MESTREPS& mestre = dados.GetDados();
        if (primeiro == 0)
            primeiro =
                mestre.ulMesAnoVisualizacaoInicial != 0 ? mestre.ulMesAnoVisualizacaoInicial * 100 + 1 : kPrimeiroDia;
        if (semUltimo && mestre.ulMesAnoVisualizacaoFinal != 0)
            ultimo = mestre.ulMesAnoVisualizacaoFinal * 100 + 31;
    }
    // A terminal must find its latest summaries to send them, whatever the company has chosen to see.
    if (GetBaseLocal())
        ultimo = std::min(std::max(ultimo, CCFDataEx::Hoje().GetData()), LimiteFinal(filtro.ulDataFinal));
    return S_OK;
}

HRESULT CServidorMapaResumo::ListaDias(const Filtro& filtro, std::vector<uint32_t>& dias,
                                       CCFArqBufferMapaResumo& tabela) {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    uint32_t primeiro = 0, ultimo = 0;
    CF_RETORNA_SE_FALHA(GetDataFiltro(filtro, primeiro, ultimo));
    return tabela.ListaPeriodos(dias, primeiro, ultimo);
}

HRESULT CServidorMapaResumo::PercorreDia(const Filtro& filtro, uint32_t dia, const Visita& visita,
                                         CCFArqBufferMapaResumo& tabela) {
    CF_RETORNA_SE_FALHA(tabela.Abrir(dia, ModoArquivo::Leitura));
    return tabela.mapas.Percorre([&](uint32_t posicao, const Reg& reg) {
        const uint64_t chave = CCFChaveComposta::DoMapaResumo(dia, posicao);
        const bool passa = EhFilialDoUsuario(reg.ulPonteiroFilial) && VerificaFiltroMapaResumo(reg, chave, filtro);
        return passa ? visita(chave, reg, tabela) : S_OK;
    });
}

HRESULT CServidorMapaResumo::PercorreMapas(const Filtro& filtro, const Visita& visita) {
    CCFArqBufferMapaResumo tabela(*this, GetBaseLocal());
    std::vector<uint32_t> dias;
    CF_RETORNA_SE_FALHA(ListaDias(filtro, dias, tabela));
    for (const uint32_t dia : dias)
        CF_RETORNA_SE_FALHA(PercorreDia(filtro, dia, visita, tabela));
    return S_OK;
}

HRESULT CServidorMapaResumo::BuscaPonteiros(const Filtro& filtro, _REG_CF_LISTA_CHAVE_COMPOSTAPS* lista) {
    std::vector<uint64_t> chaves;
    CF_RETORNA_SE_FALHA(PercorreMapas(filtro, [&](uint64_t chave, const Reg&, auto&) {
        chaves.push_back(chave);
        return S_OK;
    }));
    DefineLista(*lista, &_REG_CF_LISTA_CHAVE_COMPOSTAPS::pLista, chaves);
    return S_OK;
}

HRESULT CServidorMapaResumo::BuscaMapaResumo(const Filtro& filtro, _REG_CF_LISTA_MAPA_RESUMOPS* lista) {
    std::vector<CCFDono<Mapa>> achados;
    CF_RETORNA_SE_FALHA(PercorreMapas(filtro, [&](uint64_t chave, const Reg& reg, auto& tabela) {
        return LeMapa(chave, reg, &achados.emplace_back(), LeituraMapaResumo::Completa, tabela);
    }));
    DefineLista(*lista, &_REG_CF_LISTA_MAPA_RESUMOPS::pLista, std::move(achados));
    return S_OK;
}

HRESULT CServidorMapaResumo::LePonteiros(std::span<const uint64_t> chaves, std::span<Mapa> mapas,
                                         uint16_t tipoLeitura) {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    CCFArqBufferMapaResumo tabela(*this, GetBaseLocal());
    for (size_t i = 0; i < chaves.size(); ++i) {
        CF_RETORNA_SE_FALHA(AbreChave(chaves[i], ModoArquivo::Leitura, tabela));
        Reg reg;
        CF_RETORNA_SE_FALHA(tabela.mapas.Le(CCFChaveComposta::GetPosicao(chaves[i]), reg));
        CF_RETORNA_SE_FALHA(LeMapa(chaves[i], reg, &mapas[i], tipoLeitura, tabela));
    }
    return S_OK;
}
