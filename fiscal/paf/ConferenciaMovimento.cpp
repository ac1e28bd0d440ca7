#include "fiscal/paf/ConferenciaMovimento.h"

#include <algorithm>
#include <optional>
#include <set>

#include "base/Codigos.h"
#include "base/text/Campos.h"
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/NumeroCOO.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "fiscal/paf/Leituras.h"
#include "fiscal/paf/MsgPAF.h"

namespace {

constexpr size_t kCOOsNaMensagem = 12;

std::string ListaCOOs(const std::vector<uint32_t>& coos) {
    std::string lista;
    for (size_t i = 0; i < coos.size() && i < kCOOsNaMensagem; ++i)
        lista += (i == 0 ? "" : ", ") + Formata("%u", coos[i]);
    if (coos.size() > kCOOsNaMensagem)
        lista += Formata(" e mais %u", static_cast<uint32_t>(coos.size() - kCOOsNaMensagem));
    return lista;
}

template <class... Valores>
DivergenciaMovimento Divergencia(bool dano, NumeroMensagem mensagem, const Valores&... valores) {
    return {dano, mensagem, PreencheMensagem(LeTextoMensagem(mensagem), valores...)};
}

// Run under the caller's lock, when it gave one.
template <class Leitura>
auto ComTrava(std::mutex* trava, Leitura&& leitura) {
    std::unique_lock<std::mutex> travado;
    if (trava != nullptr)
        travado = std::unique_lock(*trava);
    return leitura();
}

}  // namespace

void CCFConferenciaMovimento::AdicionaCupom(uint32_t ecf, uint32_t dia, uint8_t origem, uint32_t coo) {
    const std::optional<NumeroCOO> numero = NumeroCOODe(origem, ecf, coo);
    if (numero && !numero->notaManual && ecf != 0 && dia != 0)
        m_dias[{ecf, dia}].push_back(coo);
}

void CCFConferenciaMovimento::Adiciona(const CCFDadosCupom& cupom) {
    const _REG_CF_CUPOMPS& reg = cupom.GetDados();
    AdicionaCupom(reg.ulPonteiroEmissorECF, reg.ulDataMovimentacao, reg.cTipoOrigem, reg.ulNumeroCOO);
}

void CCFConferenciaMovimento::Junta(CCFConferenciaMovimento&& outra) {
    for (auto& [chave, coos] : outra.m_dias) {
        std::vector<uint32_t>& junto = m_dias[chave];
        junto.insert(junto.end(), coos.begin(), coos.end());
    }
    outra.m_dias.clear();
}

bool CCFConferenciaMovimento::ConfereDias(CCFBufferDados& dados, std::vector<DivergenciaMovimento>& divergencias,
                                          std::mutex* trava) const {
    // The finished coupons of each day's log, by day and printer: each day's log is read once, whatever the printers.
    std::map<uint32_t, std::map<uint32_t, std::vector<uint32_t>>> logadosPorDia;
    for (const auto& [chave, coos] : m_dias) {
        const auto [ecf, data] = chave;
        const auto [doDia, novo] = logadosPorDia.try_emplace(data);
        std::map<uint32_t, std::vector<uint32_t>>& logados = doDia->second;
        if (novo) {
            CCFArray<CCFDadosControleEmissorECF> log;
            const _REG_CF_FILTRO_LOG_COOPS filtro{.ulDataInicio = data,
                                                  .ulDataFinal = data,
                                                  .usTipoOperacao = TipoOperacao::FinalizacaoCupom,
                                                  .cOrdemGravacao = 1};
            if (Failed(ComTrava(trava, [&] { return dados.BuscaLogCOO(filtro, &log); })))
                return false;
            for (const CCFDadosControleEmissorECF& registro : log)
                logados[registro.GetPonteiroECF()].push_back(registro.GetNumeroCOO());
        }
        CCFArray<CCFDadosMapaResumo> resumos;
        const _REG_CF_FILTRO_MAPA_RESUMOPS filtroResumo{
            .ulPonteiroECF = ecf, .ulDataInicial = data, .ulDataFinal = data};
        if (Failed(ComTrava(trava, [&] { return dados.BuscaMapaResumo(filtroResumo, &resumos); })))
            return false;
        // A day reduced twice counts under the later of its reductions. The first COO of older summaries is not to be
        // relied on, but no coupon of a movement day comes after the reduction that closed it.
        uint32_t cooFinalZ = 0;
        for (const CCFDadosMapaResumo& resumo : resumos)
            cooFinalZ = std::max(cooFinalZ, resumo.GetCOOFinal());

        std::vector<uint32_t> guardados = coos;
        std::sort(guardados.begin(), guardados.end());
        const uint32_t maiorGuardado = guardados.empty() ? 0 : guardados.back();
        std::vector<uint32_t> faltam, interrompidos, sobram;
        for (const uint32_t coo : logados[ecf]) {
            if (std::binary_search(guardados.begin(), guardados.end(), coo))
                continue;
            // Passed by a later coupon of its printer, or closed into a Z reduction: no sale is still on its way.
            (coo < maiorGuardado || coo <= cooFinalZ ? faltam : interrompidos).push_back(coo);
        }
        if (cooFinalZ != 0)
            for (const uint32_t coo : guardados)
                if (coo > cooFinalZ)
                    sobram.push_back(coo);
        const std::string nome = ComTrava(trava, [&] { return NomeECF(dados, ecf); });
        const std::string dataTexto = FormataDataDMA(data, "/");
        std::sort(faltam.begin(), faltam.end());
        faltam.erase(std::unique(faltam.begin(), faltam.end()), faltam.end());
        if (!faltam.empty())
            divergencias.push_back(Divergencia(true, Msg::COOsNaoGravados, nome, dataTexto, ListaCOOs(faltam)));
        if (!sobram.empty())
            divergencias.push_back(Divergencia(true, Msg::COOsForaDaReducaoZ, nome, dataTexto, ListaCOOs(sobram),
                                               Formata("%u", cooFinalZ)));
        if (!interrompidos.empty())
            divergencias.push_back(
                Divergencia(false, Msg::VendaInterrompida, nome, dataTexto, ListaCOOs(interrompidos)));
    }
    return true;
}

void CCFConferenciaMovimento::ConfereOrdem(CCFBufferDados& dados, std::vector<DivergenciaMovimento>& divergencias,
                                           std::mutex* trava) const {
    uint32_t ecfAnterior = 0, maiorAnterior = 0, diaDoMaior = 0;
    for (const auto& [chave, coos] : m_dias) {
        const auto [ecf, data] = chave;
        if (ecf != ecfAnterior)
            ecfAnterior = ecf, maiorAnterior = 0, diaDoMaior = 0;
        if (coos.empty())
            continue;
        const auto [menor, maior] = std::minmax_element(coos.begin(), coos.end());
        if (*menor < maiorAnterior)
            divergencias.push_back(Divergencia(true, Msg::COOAnteriorNoTempo,
                                               ComTrava(trava, [&] { return NomeECF(dados, ecf); }),
                                               Formata("%u", *menor), FormataDataDMA(data, "/"),
                                               Formata("%u", maiorAnterior), FormataDataDMA(diaDoMaior, "/")));
        if (*maior > maiorAnterior)
            maiorAnterior = *maior, diaDoMaior = data;
    }
}
