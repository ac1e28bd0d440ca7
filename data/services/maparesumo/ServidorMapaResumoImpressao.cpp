// The printed form of a branch's day: every printer's summary and the totals by rate, which the ERP lays out.

#include <algorithm>
#include <map>
#include <set>

#include "base/dates/CFDataEx.h"
#include "base/money/Moeda.h"
#include "base/text/CampoTexto.h"
#include "base/text/Formata.h"
#include "data/access/CFBufferDados.h"
#include "data/files/Tabelas.h"
#include "data/files/records/RegMapaResumo.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/CFDadosMestreAuxiliar.h"
#include "data/services/maparesumo/ServidorMapaResumo.h"
#include "erp/link/ConexaoTalvo.h"
#include "erp/records/intercambio/RegistrosImpressao.h"

namespace {

using Linha = REG_DFCF_IMPRESSAO_MAPA_RESUMO_ALIQUOTA_V08;
using Entrada = REG_DFCF_IMPRESSAO_MAPA_RESUMO_ECF_V08;
// A rate of the ICMS or of the ISSQN, which the form lists after the ICMS's, so that its lines add up to the net sales.
struct Chave {
    bool issqn = false;
    CURRENCY aliquota = 0;
    auto operator<=>(const Chave&) const = default;
};
using Aliquotas = std::map<Chave, CURRENCY>;  // rate, and its value over every printer

bool EhISSQN(const Linha& linha) {
    return linha.Reservado[0] == kMarcaLinhaISSQN;
}

Chave ChaveDe(const Linha& linha) {
    return {EhISSQN(linha), linha.Aliquota};
}

Linha LinhaDe(const Chave& chave, CURRENCY valor) {
    Linha linha{.Aliquota = chave.aliquota, .Valor = valor};
    if (chave.issqn)
        linha.Reservado[0] = kMarcaLinhaISSQN;
    return linha;
}

// Lines without a rate come last, the ICMS's before the ISSQN's, each by its rate.
bool VemAntes(const Linha& a, const Linha& b) {
    return std::tuple(a.Aliquota == 0, EhISSQN(a), a.Aliquota) < std::tuple(b.Aliquota == 0, EhISSQN(b), b.Aliquota);
}

// (rate / 100) x value. The rate passes through a double, whose rounding the printed tax due keeps.
CURRENCY ICMSDevido(const _REG_CF_MAPA_RESUMO_TOTALIZADORPS& totalizador) {
    return MultiplicaCY(DoubleParaCY(CYParaDouble(totalizador.vAliquota) / 100), totalizador.vValor);
}

// The rates that the branch's printers sold at, of the ICMS and of the ISSQN.
size_t ContaAliquotas(const CCFArray<CCFDadosMapaResumo>& mapas) {
    std::set<Chave> chaves;
    for (const CCFDadosMapaResumo& mapa : mapas) {
        for (const bool issqn : {false, true}) {
            for (const CCFDadosMapaResumoTotalizador& totalizador :
                 issqn ? mapa.GetRefListaTotalizadorISSQN() : mapa.GetRefListaTotalizadorICMS()) {
                if (totalizador.GetDados().vValor != 0)
                    chaves.insert({issqn, totalizador.GetDados().vAliquota});
            }
        }
    }
    return chaves.size();
}

// Every entry has exactly `quantidade` lines: its own rates first, then those of the other printers, lowest first, then
// empty lines. Rates beyond that count are in the tax due and the totals' values, but have no line.
void CompletaLinhas(std::vector<Linha>& linhas, const Aliquotas& aliquotas, size_t quantidade) {
    for (const auto& [chave, valor] : aliquotas) {
        if (linhas.size() >= quantidade)
            break;
        if (std::ranges::none_of(linhas, [&](const Linha& linha) { return ChaveDe(linha) == chave; }))
            linhas.push_back(LinhaDe(chave, 0));
    }
    linhas.resize(quantidade, Linha{});
    std::ranges::stable_sort(linhas, VemAntes);
}

std::string Endereco(const _REG_CF_FILIALPS& filial) {
    return LeCampo(filial.szEndereco) + ", " + LeCampo(filial.szNumero) + " - " + LeCampo(filial.szBairro);
}

}  // namespace

// The print record with the arrays that it points to, which are released with it.
class CServidorMapaResumo::Impressao {
public:
    REG_DFCF_IMPRESSAO_MAPA_RESUMO_V08 registro{};

    void Aloca(size_t quantidade) {
        m_entradas.assign(quantidade, Entrada{});
        m_linhas.assign(quantidade, {});
        registro.QuantidadeECFs = static_cast<uint32_t>(quantidade);
        registro.ListaECFs = m_entradas.data();
    }
    Entrada& GetEntrada(size_t i) { return m_entradas[i]; }
    std::vector<Linha>& GetLinhas(size_t i) { return m_linhas[i]; }

    // Points every entry at its lines, once they are all there.
    void Conclui() {
        for (size_t i = 0; i < m_entradas.size(); ++i) {
            m_entradas[i].QuantidadeAliquotas = static_cast<uint32_t>(m_linhas[i].size());
            m_entradas[i].ListaAliquotas = m_linhas[i].empty() ? nullptr : m_linhas[i].data();
        }
    }

    void Libera() {
        m_linhas.clear();
        m_entradas.clear();
        registro.QuantidadeECFs = 0;
        registro.ListaECFs = nullptr;
    }

private:
    std::vector<Entrada> m_entradas;
    std::vector<std::vector<Linha>> m_linhas;
};

void CServidorMapaResumo::AdicionaRestoECFs(CCFArray<CCFDadosMapaResumo>& mapas,
                                            const CCFArray<CCFDadosEmissorECF>& emissores) {
    std::vector<uint32_t> comMapa;
    for (const CCFDadosMapaResumo& mapa : mapas)
        comMapa.push_back(mapa.GetPonteiroECF());
    for (const CCFDadosEmissorECF& emissor : emissores) {
        if (std::ranges::find(comMapa, emissor.GetPonteiroECF()) != comMapa.end())
            continue;
        CCFDadosMapaResumo vazio;
        vazio.SetPonteiroECF(emissor.GetPonteiroECF());
        mapas.Adiciona(std::move(vazio));
    }
}

HRESULT CServidorMapaResumo::CarregaDadosImpressao(const _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS& controle,
                                                   Impressao& impressao) {
    REG_DFCF_IMPRESSAO_MAPA_RESUMO_V08& r = impressao.registro;
    CCFBufferDados& conexoes = *GetConexoes();
    CCFDadosMestreAuxiliar auxiliar;
    CF_RETORNA_SE_FALHA(conexoes.LeMestreAuxiliar(&auxiliar));
    GravaCampo(r.NomeImpressora, VeCampo(auxiliar.GetDados().szNomeImpressora));

    CCFArray<CCFDadosMapaResumo> mapas;
    CF_RETORNA_SE_FALHA(conexoes.BuscaMapaResumo({.ulPonteiroFilial = controle.ulPonteiroFilial,
                                                  .ulDataInicial = controle.ulData,
                                                  .ulDataFinal = controle.ulData},
                                                 &mapas));
    CCFDadosFilial filial;
    CF_RETORNA_SE_FALHA(conexoes.LeBufferFilial(controle.ulPonteiroFilial, &filial));
    CCFArray<CCFDadosEmissorECF> emissores;
    CF_RETORNA_SE_FALHA(conexoes.BuscaEmissorECF({.ulPonteiroFilial = controle.ulPonteiroFilial}, &emissores,
                                                 LeituraCadastro::Cabecalho));
    if (mapas.GetSize() < emissores.GetSize() && controle.cListarECFsNaoAutorizados == 0)
        AdicionaRestoECFs(mapas, emissores);

    const _REG_CF_FILIALPS& dadosFilial = filial.GetDados();
    r.NrMapa = controle.ulNrMapa;
    GravaCampo(r.DataMovimento, CCFDataEx(controle.ulData).GetData("/"));
    GravaCampoCheio(r.RazaoSocial, VeCampo(dadosFilial.szRazaoSocial));
    GravaCampo(r.InscricaoEstadual, VeCampo(dadosFilial.szInscricaoEstadual));
    GravaCampoCheio(r.Endereco, Endereco(dadosFilial));
    GravaCampo(r.Cidade, VeCampo(dadosFilial.szCidade));
    GravaCampo(r.Estado, VeCampo(dadosFilial.szEstado));
    GravaCampo(r.CnpjCpf, VeCampo(dadosFilial.szCnpjCpf));
    GravaCampo(r.DataImpressao, Formata("Data de impressão: %s", CCFDataEx::Hoje().GetData("/")));

    const size_t ecfs = static_cast<size_t>(mapas.GetSize());
    // Unless the caller asks for a number of lines, every rate has one, so that the form adds up to the net sales.
    const size_t quantidade = controle.usQtdAliquotas != 0
                                  ? controle.usQtdAliquotas
                                  : std::max<size_t>(kQtdAliquotasMapaResumoPadrao, ContaAliquotas(mapas));
    impressao.Aloca(ecfs + 1);
    Aliquotas aliquotas;
    for (size_t i = 0; i < ecfs; ++i) {
        const _REG_CF_MAPA_RESUMOPS& mapa = mapas[static_cast<int64_t>(i)].GetDados();
        CCFDadosEmissorECF emissor;
        CCFDadosControleEmissorECF controleECF;
        CF_RETORNA_SE_FALHA(conexoes.LeBufferEmissorECF(mapa.ulPonteiroECF, &emissor, LeituraCadastro::Completa));
        CF_RETORNA_SE_FALHA(conexoes.LeControleECF(emissor.GetNumeroSerial(), &controleECF));

        Entrada& entrada = impressao.GetEntrada(i);
        entrada = {.CancelamentoICMS = mapa.vTotalizadorCancelamentoICMS,
                   .DescontoICMS = mapa.vTotalizadorDescontoICMS,
                   .AcrescimoICMS = mapa.vTotalizadorAcrescimoICMS,
                   .VendaLiquida = mapa.vVendaLiquida,
                   // The form has one line each for what is exempt, not levied or substituted, of either tax.
                   .IsencaoICMS = mapa.vTotalizadorIsencaoICMS + mapa.vTotalizadorIsencaoISSQN,
                   .NaoIncidenciaICMS = mapa.vTotalizadorNaoIncidenciaICMS + mapa.vTotalizadorNaoIncidenciaISSQN,
                   .SubstituicaoICMS = mapa.vTotalizadorSubstituicaoICMS + mapa.vTotalizadorSubstituicaoISSQN,
                   .TotalizadorGeral = mapa.vTotalizadorGeral,
                   .NroCaixa = emissor.GetNroCaixa(),
                   .COOInicial = mapa.ulCOOInicial,
                   .COOFinal = mapa.ulCOOFinal,
                   .CRZ = mapa.ulCRZ};
        // Every rate counts towards the tax due and the totals; only the first ones have a line of their own. The
        // ISSQN's rates follow the ICMS's, and owe no ICMS.
        std::vector<Linha>& linhas = impressao.GetLinhas(i);
        const CCFDadosMapaResumo& dados = mapas[static_cast<int64_t>(i)];
        for (const bool issqn : {false, true}) {
            for (const CCFDadosMapaResumoTotalizador& totalizador :
                 issqn ? dados.GetRefListaTotalizadorISSQN() : dados.GetRefListaTotalizadorICMS()) {
                const _REG_CF_MAPA_RESUMO_TOTALIZADORPS& t = totalizador.GetDados();
                if (t.vValor == 0)
                    continue;
                if (!issqn)
                    entrada.ICMSDevido += ICMSDevido(t);
                const Chave chave{issqn, t.vAliquota};
                aliquotas[chave] += t.vValor;
                // A rate that the printer holds on two totalisers is one line.
                if (const auto linha = std::ranges::find(linhas, chave, ChaveDe); linha != linhas.end())
                    linha->Valor += t.vValor;
                else if (linhas.size() < quantidade)
                    linhas.push_back(LinhaDe(chave, t.vValor));
            }
        }
    }
    for (size_t i = 0; i < ecfs; ++i)
        CompletaLinhas(impressao.GetLinhas(i), aliquotas, quantidade);

    Entrada& totais = impressao.GetEntrada(ecfs);
    for (size_t i = 0; i < ecfs; ++i) {
        const Entrada& entrada = impressao.GetEntrada(i);
        totais.CancelamentoICMS += entrada.CancelamentoICMS;
        totais.DescontoICMS += entrada.DescontoICMS;
        totais.AcrescimoICMS += entrada.AcrescimoICMS;
        totais.VendaLiquida += entrada.VendaLiquida;
        totais.IsencaoICMS += entrada.IsencaoICMS;
        totais.NaoIncidenciaICMS += entrada.NaoIncidenciaICMS;
        totais.SubstituicaoICMS += entrada.SubstituicaoICMS;
        totais.ICMSDevido += entrada.ICMSDevido;
    }
    std::vector<Linha>& linhasTotais = impressao.GetLinhas(ecfs);
    for (const auto& [chave, valor] : aliquotas) {
        if (linhasTotais.size() == quantidade)
            break;
        linhasTotais.push_back(LinhaDe(chave, valor));
    }
    CompletaLinhas(linhasTotais, {}, quantidade);
    impressao.Conclui();
    return S_OK;
}

HRESULT CServidorMapaResumo::ImprimeMapaResumo(const _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS& controle,
                                               _REG_CF_RETORNO_IMPRESSAOPS* retorno) {
    if (controle.ulPonteiroFilial == 0)
        return E_FAIL;
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    Impressao impressao;
    CF_RETORNA_SE_FALHA(CarregaDadosImpressao(controle, impressao));
    CConexaoTalvo talvo;
    CCFDadosErro erro;
    if (!talvo.Inicializa(GetDadosInicializa(), &erro))
        return erro.GetHr();
    const bool impresso = talvo.ImprimeMapaResumo(&impressao.registro, retorno->szNomeArquivoPDF, &erro);
    impressao.Libera();
    return impresso ? S_OK : erro.GetHr();
}

HRESULT CServidorMapaResumo::BuscaNumeroRelatorioMap(const _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS& controle,
                                                     _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS* saida) {
    *saida = controle;
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    // Opening a day's files makes them, which a read must not: a day without its print records, day 0 among them,
    // has no number.
    if (controle.ulData == 0)
        return S_OK;
    CCFArqBufferMapaResumo tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(tabela.VerificaInicializacao());
    if (!tabela.ExistePeriodo(controle.ulData) || !tabela.ExisteArquivo(tabela.impressoes, controle.ulData))
        return S_OK;
    CF_RETORNA_SE_FALHA(tabela.Abrir(controle.ulData, ModoArquivo::Leitura));
    REG_CF_MAPA_RESUMO_IMPRESSAO impressao{};
    uint32_t posicao = 0;
    CF_RETORNA_SE_FALHA(tabela.impressoes.Procura(
        [&](const REG_CF_MAPA_RESUMO_IMPRESSAO& reg) { return reg.ulPonteiroFilial == controle.ulPonteiroFilial; },
        posicao, impressao));
    if (posicao != 0)
        saida->ulNrMapa = impressao.ulNrMapa;
    return S_OK;
}

HRESULT CServidorMapaResumo::GravaImpressaoMapaResumo(const _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS& controle) {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    if (controle.ulData == 0 || controle.ulPonteiroFilial == 0)
        return E_INVALIDARG;
    CCFArqBufferMapaResumo tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(
        AbreParaGravar(tabela, controle.ulData, CF_MARCA_MAPA_RESUMO, "CServidorMapaResumo::GravaImpressaoMapaResumo"));
    CF_RETORNA_SE_FALHA(
        tabela.impressoes.Acrescenta({.ulPonteiroFilial = controle.ulPonteiroFilial, .ulNrMapa = controle.ulNrMapa}));
    return tabela.Conclui();
}
