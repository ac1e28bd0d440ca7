#include <algorithm>

#include "base/dates/CFChaveComposta.h"
#include "base/dates/CFDataEx.h"
#include "data/access/CFBufferDados.h"
#include "data/files/CFArqIntencao.h"
#include "data/files/Tabelas.h"
#include "data/files/records/RegPsOperacao.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/services/ListasGravadas.h"
#include "data/services/mestre/ServidorMestre.h"

namespace {

using Troca = _REG_CF_TROCA_OPERADORPS;

// yyyymmdd of the month yyyymm's last day.
uint32_t UltimoDiaDoMes(uint32_t anoMes) {
    CCFDataEx dia(anoMes * 100 + 1);
    dia.SomaMeses(1);
    dia.SomaDias(-1);
    return dia.GetData();
}

// A change filed under a day that no calendar has could never be found: the searches and the synchronisation list
// only real days.
HRESULT AbreDiaParaGravar(CCFArqBufferTrocaOperador& tabela, uint32_t dia) {
    if (dia == 0 || !CCFDataEx(dia).EhDataValida() ||
        CCFChaveComposta::DaTrocaOperador(dia, 1) == CCFChaveComposta::kInvalida)
        return E_INVALIDARG;
    return tabela.Abrir(dia, ModoArquivo::Gravacao);
}

// Whether the change at `posicao` holds what storing `reg` with the change's payments would: a change sent again after
// its answer was lost, or after a kill that came once it was written, then writes nothing.
HRESULT JaGravada(CCFArqBufferTrocaOperador& tabela, const Troca& troca, const REG_CF_TROCA_OPERADOR& reg,
                  uint32_t posicao, bool& igual) {
    igual = false;
    if (posicao == 0)
        return S_OK;
    REG_CF_TROCA_OPERADOR gravada;
    CF_RETORNA_SE_FALHA(tabela.trocas.Le(posicao, gravada));
    REG_CF_TROCA_OPERADOR candidata = reg;
    candidata.ulPosicaoPagamentos = gravada.ulPosicaoPagamentos;
    candidata.usQtdFormasPagto = gravada.usQtdFormasPagto;
    if (!IguaisSemSelo(candidata, gravada))
        return S_OK;
    return FilhosIguais(tabela.pagamentos, gravada.ulPosicaoPagamentos, gravada.usQtdFormasPagto, troca,
                        &Troca::pregPagamentos, igual);
}

REG_CF_TROCA_OPERADOR RegistroDaTroca(const Troca& troca, bool baseLocal) {
    REG_CF_TROCA_OPERADOR reg;
    PsToReg(troca, &reg);
    if (!baseLocal)
        reg.cIntegradoBaseCentral = 1;
    return reg;
}

// The position of a change of the open day that holds what storing a new one would; 0 when there is none. Another
// change of the same printer's second is a change of its own.
HRESULT ProcuraGravada(CCFArqBufferTrocaOperador& tabela, const Troca& troca, bool baseLocal, uint32_t& posicao) {
    posicao = 0;
    const REG_CF_TROCA_OPERADOR reg = RegistroDaTroca(troca, baseLocal);
    return tabela.trocas.Percorre([&](uint32_t atual, const REG_CF_TROCA_OPERADOR& lida) {
        if (lida.ulPonteiroECF != reg.ulPonteiroECF || lida.ulDataTroca != reg.ulDataTroca ||
            lida.ulHoraTroca != reg.ulHoraTroca)
            return S_OK;
        bool igual = false;
        CF_RETORNA_SE_FALHA(JaGravada(tabela, troca, reg, atual, igual));
        if (!igual)
            return S_OK;
        posicao = atual;
        return kInterrompe;
    });
}

HRESULT GravaNoDia(CCFArqBufferTrocaOperador& tabela, const Troca& troca, bool baseLocal, uint32_t& posicao) {
    REG_CF_TROCA_OPERADOR reg = RegistroDaTroca(troca, baseLocal);
    bool igual = false;
    CF_RETORNA_SE_FALHA(JaGravada(tabela, troca, reg, posicao, igual));
    if (igual)
        return S_OK;
    // The payments and the change that points at them are stored together or not at all.
    CCFArqIntencao operacao;
    CF_RETORNA_SE_FALHA(operacao.Inicia(tabela, CF_MARCA_TROCA_OPERADOR));
    CF_RETORNA_SE_FALHA(
        GravaFilhos(tabela.pagamentos, troca, &Troca::pregPagamentos, reg.ulPosicaoPagamentos, reg.usQtdFormasPagto));
    CF_RETORNA_SE_FALHA(GravaOuSubstitui(tabela.trocas, posicao, reg));
    return operacao.Conclui();
}

// The position of an earlier copy of the change in the open day; 0 when there is none.
HRESULT BuscaChave(CCFArqBufferTrocaOperador& tabela, const Troca& troca, uint32_t& posicao) {
    const auto mesma = [&](const REG_CF_TROCA_OPERADOR& lida) {
        return lida.ulPonteiroECF == troca.ulPonteiroECF && lida.ulDataTroca == troca.ulDataTroca &&
               lida.ulHoraTroca == troca.ulHoraTroca;
    };
    REG_CF_TROCA_OPERADOR reg;
    return tabela.trocas.Procura(mesma, posicao, reg);
}

// The filter of one search, which reads each printer once.
class FiltroTrocaOperador {
public:
    FiltroTrocaOperador(const _REG_CF_FILTRO_TROCA_OPERADORPS& filtro, CCFAcesso& acesso)
        : m_filtro(filtro), m_acesso(acesso) {}

    bool VerificaFiltroTrocaOperador(const REG_CF_TROCA_OPERADOR& reg) {
        return (m_filtro.ulPonteiroECF == 0 || m_filtro.ulPonteiroECF == reg.ulPonteiroECF) &&
               (!m_filtro.cApenasBaseLocal || !reg.cIntegradoBaseCentral) &&
               (m_filtro.ulPonteiroFilial == 0 || m_filtro.ulPonteiroFilial == GetFilial(reg.ulPonteiroECF));
    }

private:
    // A printer that cannot be read belongs to no branch.
    uint32_t GetFilial(uint32_t ponteiroECF) {
        const auto [filial, nova] = m_filiais.try_emplace(ponteiroECF, 0);
        CCFDadosEmissorECF emissor;
        if (nova && m_acesso.LeEmissorECF(ponteiroECF, &emissor, LeituraCadastro::Completa) == S_OK)
            filial->second = emissor.GetPonteiroFilial();
        return filial->second;
    }

    const _REG_CF_FILTRO_TROCA_OPERADORPS& m_filtro;
    CCFAcesso& m_acesso;
    std::map<uint32_t, uint32_t> m_filiais;
};

}  // namespace

HRESULT CServidorMestre::GravaTrocaOperador(uint64_t chave, const Troca& troca, uint64_t* chaveGravada) {
    CCFArqBufferTrocaOperador tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_TROCA_OPERADOR, "CServidorMestre::GravaTrocaOperador"));
    // A key of a month names no change: its period is no day.
    if (CCFChaveComposta::GetTipo(chave) == ETipoChave::Mes)
        return E_INVALIDARG;
    const uint32_t periodo = CCFChaveComposta::GetPeriodo(chave);
    const uint32_t dia = periodo != 0 ? periodo : troca.ulDataTroca;
    uint32_t posicao = CCFChaveComposta::GetPosicao(chave);
    CF_RETORNA_SE_FALHA(AbreDiaParaGravar(tabela, dia));
    // A new change that holds what one stored holds is that one, sent again.
    if (posicao == 0)
        CF_RETORNA_SE_FALHA(ProcuraGravada(tabela, troca, GetBaseLocal(), posicao));
    CF_RETORNA_SE_FALHA(GravaNoDia(tabela, troca, GetBaseLocal(), posicao));
    *chaveGravada = CCFChaveComposta::DaTrocaOperador(dia, posicao);
    return tabela.Conclui();
}

HRESULT CServidorMestre::GravaListaTrocaOperador(std::span<const Troca> trocas, std::span<uint8_t> aceitas) {
    std::ranges::fill(aceitas, 0);
    CF_RETORNA_SE_FALHA(VerificaNoServidor());
    CCFArqBufferTrocaOperador tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_TROCA_OPERADOR, "CServidorMestre::GravaListaTrocaOperador"));
    return GravaLote(trocas.size(), CF_MARCA_TROCA_OPERADOR, {&tabela}, [&](size_t i) {
        CF_RETORNA_SE_FALHA(AbreDiaParaGravar(tabela, trocas[i].ulDataTroca));
        uint32_t posicao = 0;
        CF_RETORNA_SE_FALHA(BuscaChave(tabela, trocas[i], posicao));
        CF_RETORNA_SE_FALHA(GravaNoDia(tabela, trocas[i], GetBaseLocal(), posicao));
        aceitas[i] = 1;
        return S_OK;
    });
}

HRESULT CServidorMestre::SetIntegracaoBaseServidorTrocaOperador(std::span<const Troca> trocas) {
    CF_RETORNA_SE_FALHA(VerificaNaBaseLocal());
    CCFArqBufferTrocaOperador tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(
        Marca(tabela, CF_MARCA_TROCA_OPERADOR, "CServidorMestre::SetIntegracaoBaseServidorTrocaOperador"));
    for (const Troca& troca : trocas) {
        if (!troca.cIntegradoBaseCentral)
            continue;
        const uint32_t posicao = CCFChaveComposta::GetPosicao(troca.ulChaveComposta);
        CF_RETORNA_SE_FALHA(
            AbreExistente(tabela, CCFChaveComposta::GetPeriodo(troca.ulChaveComposta), posicao, ModoArquivo::Gravacao));
        CF_RETORNA_SE_FALHA(tabela.trocas.Altera(posicao, [](auto& reg) { reg.cIntegradoBaseCentral = 1; }));
    }
    return tabela.Conclui();
}

// A missing end is that of the company's viewing period. A terminal always sees up to today.
HRESULT CServidorMestre::GetDataFiltro(const _REG_CF_FILTRO_TROCA_OPERADORPS& filtro, uint32_t& inicio, uint32_t& fim) {
    inicio = filtro.ulDataTreeViewInicial;
    fim = filtro.ulDataTreeViewFinal;
    if (inicio == 0 || fim == 0) {
        _REG_CF_MESTREPS mestre{};
        CF_RETORNA_SE_FALHA(LeMestre(&mestre));
        if (inicio == 0)
            inicio =
                mestre.ulMesAnoVisualizacaoInicial != 0 ? mestre.ulMesAnoVisualizacaoInicial * 100 + 1 : kPrimeiroDia;
        if (fim == 0)
            fim = mestre.ulMesAnoVisualizacaoFinal != 0 ? UltimoDiaDoMes(mestre.ulMesAnoVisualizacaoFinal) : kSemFim;
    }
    if (GetBaseLocal())
        fim = std::max(fim, CCFDataEx::Hoje().GetData());
    return S_OK;
}

HRESULT CServidorMestre::BuscaPonteirosTrocaOperador(const _REG_CF_FILTRO_TROCA_OPERADORPS& filtro,
                                                     _REG_CF_LISTA_CHAVE_COMPOSTAPS* lista) {
    *lista = {};
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    uint32_t inicio = 0, fim = 0;
    CF_RETORNA_SE_FALHA(GetDataFiltro(filtro, inicio, fim));
    CCFArqBufferTrocaOperador tabela(*this, GetBaseLocal());
    std::vector<uint32_t> dias;
    CF_RETORNA_SE_FALHA(tabela.ListaPeriodos(dias, inicio, fim));

    FiltroTrocaOperador selecao(filtro, *GetConexoes());
    std::vector<uint64_t> chaves;
    for (const uint32_t dia : dias) {
        CF_RETORNA_SE_FALHA(AbreParaLer(tabela, dia));
        CF_RETORNA_SE_FALHA(tabela.trocas.Percorre([&](uint32_t posicao, const REG_CF_TROCA_OPERADOR& reg) {
            if (selecao.VerificaFiltroTrocaOperador(reg))
                chaves.push_back(CCFChaveComposta::DaTrocaOperador(dia, posicao));
        }));
    }
    DefineLista(*lista, &_REG_CF_LISTA_CHAVE_COMPOSTAPS::pLista, chaves);
    return S_OK;
}

HRESULT CServidorMestre::LePonteirosTrocaOperador(std::span<const uint64_t> chaves, std::span<Troca> trocas,
                                                  uint16_t tipoLeitura) {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    CCFArqBufferTrocaOperador tabela(*this, GetBaseLocal());
    for (size_t i = 0; i < chaves.size(); ++i) {
        const uint32_t posicao = CCFChaveComposta::GetPosicao(chaves[i]);
        CF_RETORNA_SE_FALHA(
            AbreExistente(tabela, CCFChaveComposta::GetPeriodo(chaves[i]), posicao, ModoArquivo::Leitura));
        REG_CF_TROCA_OPERADOR reg;
        CF_RETORNA_SE_FALHA(tabela.trocas.Le(posicao, reg));
        RegToPs(chaves[i], reg, &trocas[i]);
        if (tipoLeitura & LeituraTrocaOperador::Pagamentos) {
            CF_RETORNA_SE_FALHA(LeFilhos(tabela.pagamentos, reg.ulPosicaoPagamentos, reg.usQtdFormasPagto, &trocas[i],
                                         &Troca::pregPagamentos));
        }
    }
    return S_OK;
}

HRESULT CServidorMestre::BuscaTrocaOperador(const _REG_CF_FILTRO_TROCA_OPERADORPS& filtro,
                                            _REG_CF_LISTA_TROCA_OPERADORPS* lista) {
    // A failure gives the caller no list, also where it handed in one of an earlier call.
    *lista = {};
    CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> achadas;
    CF_RETORNA_SE_FALHA(BuscaPonteirosTrocaOperador(filtro, &achadas));
    // Handed over only when whole: a caller gets the rows of a failed search too, and must not get blank ones.
    CCFDono<_REG_CF_LISTA_TROCA_OPERADORPS> lidas;
    CF_RETORNA_SE_FALHA(
        LePonteirosTrocaOperador(LeLista(achadas, &_REG_CF_LISTA_CHAVE_COMPOSTAPS::pLista),
                                 AlocaLista(lidas, &_REG_CF_LISTA_TROCA_OPERADORPS::pLista, achadas.ulQuantidade),
                                 LeituraTrocaOperador::Pagamentos));
    lidas.Entrega(lista);
    return S_OK;
}
