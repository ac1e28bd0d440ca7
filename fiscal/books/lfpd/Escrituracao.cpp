/*
 * Reads the branch, the natures, the printers and their daily summaries, and keeps them while one
 * file is built. The getters look in their own std::map before asking the connection, and as its
 * elements stay in place, what they return from it remains valid as long as the Escrituracao.
 * CarregarDadosEmpresa has to succeed before filial is used.
 */
#include "fiscal/books/lfpd/Escrituracao.h"

#include "base/text/LimpezaTexto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "fiscal/paf/Leituras.h"
#include "fiscal/paf/ReducoesDoDia.h"

namespace Lfpd {

Escrituracao::Escrituracao(CCFBufferDados& dados, uint32_t filial, uint32_t dataInicial, uint32_t dataFinal)
    : dados(dados),
      ponteiroFilial(filial),
      dataInicial(dataInicial),
      dataFinal(dataFinal),
      cadastros(dados, filial, dataFinal, CCFCadastrosLivro::CodigoServico::SemS) {}

bool Escrituracao::CarregarDadosEmpresa() {
    return LeFilialDoArquivo(dados, ponteiroFilial, &filial) &&
           FoiAtendida(dados, dados.GetDadosAtoCotepe(ponteiroFilial, &atoCotepe));
}

const CCFDadosNaturezaOperacao& Escrituracao::GetNaturezaOperacao(std::string_view classificacao, uint32_t data) {
    static const CCFDadosNaturezaOperacao kSemNatureza;
    if (const auto achada = m_naturezasPorClassificacao.find(SomenteNumeros(classificacao));
        achada != m_naturezasPorClassificacao.end())
        return achada->second;
    // Tested only after the search by digits, so a spelling once unknown is still answered when
    // another spelling of the same digits has been found since.
    if (m_classificacoesAusentes.contains(classificacao))
        return kSemNatureza;
    CCFDadosNaturezaOperacao lida;
    // A nature that the ERP does not have is no failure, and comes back empty.
    if (!FoiAtendida(dados, dados.LeNaturezaOperacao(ponteiroFilial, data, classificacao, &lida)) ||
        lida.GetClassificacao().empty()) {
        m_classificacoesAusentes.emplace(classificacao);
        return kSemNatureza;
    }
    // The key comes from the classification that the ERP returned, not from the one asked for. If
    // those digits are already kept, the earlier nature is used and not listed twice.
    const auto [natureza, primeira] =
        m_naturezasPorClassificacao.try_emplace(SomenteNumeros(lida.GetClassificacao()), std::move(lida));
    if (primeira)
        naturezas.push_back(&natureza->second);
    return natureza->second;
}

const CCFDadosNaturezaOperacao& Escrituracao::GetNaturezaOperacao(uint16_t ponteiroTalvo, uint32_t data) {
    // Creates the empty entry in the same step as the search, so key 0 and failed reads are
    // remembered as empty natures too.
    const auto [natureza, nova] = m_naturezasPorChave.try_emplace(ponteiroTalvo);
    // Without a key the filter would ask for nothing in particular, and get whatever came first.
    if (nova && ponteiroTalvo != 0) {
        const _REG_CF_FILTRO_NATUREZA_OPERACAOPS filtro{.ulDataNatureza = data,
                                                        .usPonteiroTalvoNatureza = ponteiroTalvo};
        // Clears whatever a failed read may have left half filled.
        if (!FoiAtendida(dados, dados.LeNaturezaOperacao(&filtro, &natureza->second)))
            natureza->second.Limpar();
    }
    return natureza->second;
}

const CCFDadosMapaResumo* Escrituracao::GetMapaResumo(uint32_t emissorECF, uint32_t dataMovimentacao, uint32_t coo) {
    static const CCFDadosMapaResumo kNenhum;
    const auto chave = std::pair(emissorECF, dataMovimentacao);
    auto achado = m_mapas.find(chave);
    if (achado == m_mapas.end()) {
        const _REG_CF_FILTRO_MAPA_RESUMOPS filtro{
            .ulPonteiroECF = emissorECF, .ulDataInicial = dataMovimentacao, .ulDataFinal = dataMovimentacao};
        CCFArray<CCFDadosMapaResumo> mapas;
        // A failed search is not kept, so the next coupon of that day tries again.
        if (!BuscaMapasResumo(dados, filtro, &mapas))
            return nullptr;
        // A day without a summary is kept too, so that it is searched once.
        achado = m_mapas.emplace(chave, std::move(mapas)).first;
    }
    if (achado->second.IsEmpty())
        return &kNenhum;
    // Put together anew on each call, since the COO differs from coupon to coupon while the day's
    // summaries are the same.
    CCFReducoesDoDia reducoes;
    for (const CCFDadosMapaResumo& mapa : achado->second)
        reducoes.Adiciona(&mapa);
    return reducoes.DoCOO(coo);
}

const CCFDadosEmissorECF* Escrituracao::GetEmissorECF(uint32_t emissorECF) {
    if (const auto achado = m_emissores.find(emissorECF); achado != m_emissores.end())
        return &achado->second;
    CCFDadosEmissorECF ecf;
    if (Failed(dados.LeBufferEmissorECF(emissorECF, &ecf, LeituraCadastro::Cabecalho)))
        return nullptr;
    // Stored only after a successful read, so a failure leaves no empty printer behind.
    return &(m_emissores[emissorECF] = std::move(ecf));
}

}  // namespace Lfpd
