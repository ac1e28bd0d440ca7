#include "fiscal/paf/ConferenciaMovimento.h"

#include <algorithm>
#include <optional>

#include "base/Codigos.h"
#include "base/dates/CFDataEx.h"
#include "base/money/Moeda.h"
#include "base/text/Campos.h"
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/files/CFArqBase.h"
#include "data/files/Catalogo.h"
#include "data/files/records/RegCupom.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/cadastro/TipoAliquota.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/cupom/NumeroCOO.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/maparesumo/ContagemCRZ.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/ContadoresECF.h"
#include "fiscal/paf/ConferenciaCupom.h"
#include "fiscal/paf/Leituras.h"
#include "fiscal/paf/MsgPAF.h"
#include "fiscal/paf/ReducoesDoDia.h"

namespace {

constexpr size_t kCOOsNaMensagem = 12;
constexpr CURRENCY kCentavo = 0.01_cy;

using Totalizador = FigurasMovimento::Totalizador;

std::string ListaCOOs(const std::vector<uint32_t>& coos) {
    std::string lista;
    for (size_t i = 0; i < coos.size() && i < kCOOsNaMensagem; ++i)
        lista += (i == 0 ? "" : ", ") + Formata("%u", coos[i]);
    if (coos.size() > kCOOsNaMensagem)
        lista += Formata(" e mais %u", static_cast<uint32_t>(coos.size() - kCOOsNaMensagem));
    return lista;
}

std::string NomeArquivo(const DescricaoArquivo& arquivo, uint32_t dia) {
    return std::string(arquivo.nome) + Formata("%u.DAT", dia);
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

// The coupons that a printer counts: those that it numbered, apart from the notes of manual sales.
bool ContadoPeloECF(const _REG_CF_CUPOMPS& reg) {
    const std::optional<NumeroCOO> numero = NumeroCOODe(reg.cTipoOrigem, reg.ulPonteiroEmissorECF, reg.ulNumeroCOO);
    return numero && !numero->notaManual && reg.ulPonteiroEmissorECF != 0 && reg.ulDataMovimentacao != 0;
}

// The totaliser that took an item: taxed ones by their rate, the others by their kind alone. The stored item and the
// item read have these fields alike.
Totalizador TotalizadorDo(const auto& item) {
    using namespace TipoTotalizador;
    const char situacao = static_cast<char>(item.cSituacaoTributaria);
    const bool servico = situacao == SituacaoTributaria::Servico || item.cTipoAliquota == TipoAliquota::ISS;
    switch (situacao) {
        case SituacaoTributaria::Substituicao: return {servico ? SubstituicaoISSQN : SubstituicaoICMS, 0};
        case SituacaoTributaria::Isento: return {servico ? IsencaoISSQN : IsencaoICMS, 0};
        case SituacaoTributaria::NaoTributado: return {servico ? NaoIncidenciaISSQN : NaoIncidenciaICMS, 0};
        default: return {servico ? AliquotaISSQN : AliquotaICMS, item.vAliquota};
    }
}

// As the printer counts a coupon's item: one of a cancelled coupon, or a cancelled one, adds to the gross sales and
// the cancellations alone; every other to its totaliser, after its discounts and surcharges.
void SomaItem(FigurasMovimento& figuras, bool cancelado, const auto& item) {
    const CURRENCY acrescimo = item.vVlrTotalAcrescimo + item.vVlrAcrescimoRateio;
    figuras.bruta += item.vVlrTotalItem + acrescimo;
    if (cancelado || item.cSituacaoItem == SituacaoItem::Cancelado) {
        figuras.cancelamentos += item.vVlrTotalItem + acrescimo;
        return;
    }
    const Totalizador totalizador = TotalizadorDo(item);
    figuras.porTotalizador[totalizador] += item.vVlrFinalItem;
    figuras.liquida += item.vVlrFinalItem;
    figuras.acrescimos += acrescimo;
    figuras.descontos += item.vVlrTotalDesconto + item.vVlrDescontoRateio;
    if (item.vVlrDescontoRateio != 0 || item.vVlrAcrescimoRateio != 0)
        ++figuras.rateados[totalizador];
}

// The states that a coupon and its items are stored in. A byte with a bit that no state has would still be read as the
// state that it contains, and counted as one that the printer never counted.
bool SituacaoConhecida(uint8_t situacao) {
    using namespace SituacaoCupom;
    return situacao == NaoGravado || situacao == Emitido || situacao == Cancelado || situacao == NotaFiscal ||
           situacao == NotaFiscalCupomCancelado || situacao == NFCe;
}

bool ItemConhecido(const auto& item) {
    return (item.cSituacaoItem == SituacaoItem::Emitido || item.cSituacaoItem == SituacaoItem::Cancelado) &&
           (item.cTipoAliquota == TipoAliquota::ICMS || item.cTipoAliquota == TipoAliquota::ISS);
}

// Adds a coupon's items, each record of which `registro` gives, as its printer counted them; a coupon or item in no
// known state is set apart by its COO.
void SomaItensDoCupom(FigurasMovimento& figuras, uint32_t coo, uint8_t situacao, const auto& itens, auto registro) {
    const bool cancelado = (situacao & SituacaoCupom::Cancelado) != 0;
    bool conhecido = SituacaoConhecida(situacao);
    for (const auto& item : itens) {
        conhecido = conhecido && ItemConhecido(registro(item));
        SomaItem(figuras, cancelado, registro(item));
    }
    if (!conhecido)
        figuras.semEstado.push_back(coo);
}

void SomaCupom(FigurasMovimento& figuras, const CCFDadosCupom& cupom) {
    SomaItensDoCupom(figuras, cupom.GetDados().ulNumeroCOO, cupom.GetDados().cSituacao, cupom.GetRefListaItem(),
                     [](const CCFDadosCupomItem& item) -> const _REG_CF_CUPOM_ITEMPS& { return item.GetDados(); });
    figuras.Confere(cupom.GetDados().ulNumeroCOO, QuebrasDoCupom(cupom));
}

// The parts of a coupon that its figures and its own agreement are read from.
constexpr uint32_t kPartesConferidas = LeituraCupom::Itens | LeituraCupom::Pagamentos | LeituraCupom::FormasPagamento;

FigurasMovimento FigurasDoResumo(const CCFDadosMapaResumo& resumo) {
    using namespace TipoTotalizador;
    const _REG_CF_MAPA_RESUMOPS& reg = resumo.GetDados();
    FigurasMovimento figuras{
        .liquida = reg.vVendaLiquida,
        .bruta = reg.vVendaBruta,
        .descontos = reg.vTotalizadorDescontoICMS + reg.vTotalizadorDescontoISSQN,
        .acrescimos = reg.vTotalizadorAcrescimoICMS + reg.vTotalizadorAcrescimoISSQN,
        .cancelamentos = reg.vTotalizadorCancelamentoICMS + reg.vTotalizadorCancelamentoISSQN,
    };
    const std::pair<uint8_t, CURRENCY> fixos[] = {
        {SubstituicaoICMS, reg.vTotalizadorSubstituicaoICMS},
        {IsencaoICMS, reg.vTotalizadorIsencaoICMS},
        {NaoIncidenciaICMS, reg.vTotalizadorNaoIncidenciaICMS},
        {SubstituicaoISSQN, reg.vTotalizadorSubstituicaoISSQN},
        {IsencaoISSQN, reg.vTotalizadorIsencaoISSQN},
        {NaoIncidenciaISSQN, reg.vTotalizadorNaoIncidenciaISSQN},
    };
    for (const auto& [tipo, valor] : fixos)
        figuras.porTotalizador[{tipo, 0}] += valor;
    // A rate that the printer holds on two totalisers counts once, with their sum.
    for (const CCFDadosMapaResumoTotalizador& total : resumo.GetRefListaTotalizadorICMS())
        figuras.porTotalizador[{AliquotaICMS, total.GetAliquota()}] += total.GetValor();
    for (const CCFDadosMapaResumoTotalizador& total : resumo.GetRefListaTotalizadorISSQN())
        figuras.porTotalizador[{AliquotaISSQN, total.GetAliquota()}] += total.GetValor();
    return figuras;
}

std::string NomeTotalizador(const Totalizador& totalizador) {
    using namespace TipoTotalizador;
    switch (totalizador.first) {
        case AliquotaICMS: return "de ICMS a " + FormataValorMonetario(totalizador.second) + "%";
        case AliquotaISSQN: return "de ISSQN a " + FormataValorMonetario(totalizador.second) + "%";
        case SubstituicaoICMS: return "de substituição tributária do ICMS";
        case IsencaoICMS: return "de isenção do ICMS";
        case NaoIncidenciaICMS: return "de não incidência do ICMS";
        case SubstituicaoISSQN: return "de substituição tributária do ISSQN";
        case IsencaoISSQN: return "de isenção do ISSQN";
        default: return "de não incidência do ISSQN";
    }
}

// The printer's summary against its own arithmetic, then against the day's coupons. The net figures (each
// totaliser, discounts, surcharges) and the cancellations must agree, and with them the gross sales that the arithmetic
// gives; on a day with a coupon that the printer opened and the server does not hold (`cortado`), which it cancelled
// when its till was stopped in the middle of it, the printer may count more cancellations than the server holds, never
// fewer.
void ConfereFiguras(const FigurasMovimento& resumo, const FigurasMovimento& cupons, bool cortado,
                    const std::string& nome, uint32_t data, std::vector<DivergenciaMovimento>& divergencias) {
    const std::string dia = FormataDataDMA(data, "/");
    const std::string arquivoResumo = NomeArquivo(Catalogo::MapaResumo, data);
    if (!cupons.semEstado.empty()) {
        std::vector<uint32_t> coos = cupons.semEstado;
        std::ranges::sort(coos);
        divergencias.push_back(Divergencia(true, Msg::CupomEmSituacaoDesconhecida, nome, dia,
                                           NomeArquivo(Catalogo::CupomCupom, data), ListaCOOs(coos)));
        return;
    }
    CURRENCY somaTotalizadores = 0;
    for (const auto& [totalizador, valor] : resumo.porTotalizador)
        somaTotalizadores += valor;
    const CURRENCY deduzida = resumo.bruta - resumo.cancelamentos - resumo.descontos;
    if (deduzida != resumo.liquida || somaTotalizadores != resumo.liquida)
        divergencias.push_back(Divergencia(true, Msg::MapaResumoNaoFecha, nome, dia, arquivoResumo,
                                           FormataValorMonetario(deduzida), FormataValorMonetario(resumo.liquida),
                                           FormataValorMonetario(somaTotalizadores)));
    const auto difere = [&](std::string_view figura, CURRENCY doResumo, CURRENCY dosCupons) {
        divergencias.push_back(Divergencia(true, Msg::MapaResumoDifereDosCupons, nome, dia, arquivoResumo,
                                           NomeArquivo(Catalogo::CupomCupom, data), figura,
                                           FormataValorMonetario(doResumo), FormataValorMonetario(dosCupons)));
    };
    if (resumo.liquida != cupons.liquida)
        difere("a venda líquida", resumo.liquida, cupons.liquida);
    std::map<Totalizador, std::pair<CURRENCY, CURRENCY>> totalizadores;
    for (const auto& [totalizador, valor] : resumo.porTotalizador)
        totalizadores[totalizador].first = valor;
    for (const auto& [totalizador, valor] : cupons.porTotalizador)
        totalizadores[totalizador].second = valor;
    for (const auto& [totalizador, valores] : totalizadores) {
        const auto rateados = cupons.rateados.find(totalizador);
        const CURRENCY folga = kCentavo * (rateados == cupons.rateados.end() ? 0 : rateados->second);
        if (valores.first - valores.second > folga || valores.second - valores.first > folga)
            difere("o totalizador " + NomeTotalizador(totalizador), valores.first, valores.second);
    }
    if (resumo.descontos != cupons.descontos)
        difere("o total de descontos", resumo.descontos, cupons.descontos);
    if (resumo.acrescimos != cupons.acrescimos)
        difere("o total de acréscimos", resumo.acrescimos, cupons.acrescimos);
    if (resumo.cancelamentos < cupons.cancelamentos || (!cortado && resumo.cancelamentos != cupons.cancelamentos))
        difere("o total de cancelamentos", resumo.cancelamentos, cupons.cancelamentos);
    if (resumo.bruta < cupons.bruta)
        difere("a venda bruta", resumo.bruta, cupons.bruta);
}

// Each coupon of the day against itself, as its printer took it.
void ConfereCupons(const FigurasMovimento& figuras, const std::string& nome, uint32_t data,
                   std::vector<DivergenciaMovimento>& divergencias) {
    constexpr size_t kQuebrasNaMensagem = 3;
    for (const auto& [coo, quebras] : figuras.quebras) {
        std::string texto;
        for (size_t i = 0; i < quebras.size() && i < kQuebrasNaMensagem; ++i)
            texto += (i == 0 ? "" : "; ") + quebras[i];
        if (quebras.size() > kQuebrasNaMensagem)
            texto += Formata("; e mais %u", static_cast<uint32_t>(quebras.size() - kQuebrasNaMensagem));
        divergencias.push_back(Divergencia(true, Msg::CupomNaoConfere, Formata("%u", coo), nome,
                                           FormataDataDMA(data, "/"), NomeArquivo(Catalogo::CupomCupom, data), texto));
    }
}

// Every coupon of a printer's movement day, with its items.
bool LeCuponsDoDia(CCFBufferDados& dados, std::mutex* trava, uint32_t ecf, uint32_t data,
                   CCFArray<CCFDadosCupom>& cupons) {
    const _REG_CF_FILTRO_CUPOMPS filtro{.ulPonteiroEmissorECF = ecf,
                                        .ulDataMovimentacaoInicial = data,
                                        .ulDataMovimentacaoFinal = data,
                                        .ucDesconsiderarUsuarioFiliais = 1};
    // The connection's last error is shared by the threads that hold the lock: the read and what is told of its
    // failure are done under it. A road to the host that failed is left as it came; day files that cannot be read are
    // named with the printer and the day.
    const bool lido = ComTrava(trava, [&] {
        const HRESULT hr = dados.BuscaCupomFiscal(filtro, &cupons, kPartesConferidas);
        if (Succeeded(hr) || MensagemDaFalha(hr) == 0)
            return Succeeded(hr);
        const std::string motivo = dados.GetUltimoErro()->GetMensagemErro();
        return FalhaDeLeitura(dados, hr, Msg::CuponsIlegiveis, Msg::CuponsNaoLidos,
                              {NomeECF(dados, ecf), FormataDataDMA(data, "/"), NomeArquivo(Catalogo::CupomCupom, data),
                               motivo.empty() ? TextoDaFalha(hr) : motivo});
    });
    return lido;
}

// Every coupon of a printer's movement day, with its items: the COOs that its printer counted, their figures and, where
// asked, the branch of each.
bool LeDiaInteiro(CCFBufferDados& dados, std::mutex* trava, uint32_t ecf, uint32_t data, std::vector<uint32_t>& coos,
                  FigurasMovimento& figuras, std::vector<std::pair<uint32_t, uint32_t>>* filiais = nullptr) {
    CCFArray<CCFDadosCupom> cupons;
    if (!LeCuponsDoDia(dados, trava, ecf, data, cupons))
        return false;
    coos.clear();
    figuras = {};
    if (filiais != nullptr)
        filiais->clear();
    for (const CCFDadosCupom& cupom : cupons) {
        if (!ContadoPeloECF(cupom.GetDados()))
            continue;
        coos.push_back(cupom.GetDados().ulNumeroCOO);
        if (filiais != nullptr)
            filiais->emplace_back(cupom.GetDados().ulNumeroCOO, cupom.GetDados().ulPonteiroFilial);
        SomaCupom(figuras, cupom);
    }
    return true;
}

// A printer numbers the coupons of the branch where it stands, and its till stores each with that branch, as it stores
// the day's summary that it reads from the printer: a coupon of the day under another branch than its summaries' is
// left out of its branch's files, or declared in another's.
void ConfereFiliais(const std::vector<std::pair<uint32_t, uint32_t>>& filiais,
                    const std::vector<const CCFDadosMapaResumo*>& doDia, const std::string& nome, uint32_t data,
                    std::vector<DivergenciaMovimento>& divergencias) {
    std::set<uint32_t> doResumo;
    for (const CCFDadosMapaResumo* resumo : doDia)
        doResumo.insert(resumo->GetPonteiroFilial());
    std::vector<uint32_t> outras;
    for (const auto& [coo, filial] : filiais)
        if (!doResumo.contains(filial))
            outras.push_back(coo);
    if (doResumo.empty() || outras.empty())
        return;
    std::ranges::sort(outras);
    outras.erase(std::unique(outras.begin(), outras.end()), outras.end());
    divergencias.push_back(Divergencia(true, Msg::CupomDeOutraFilial, ListaCOOs(outras), nome,
                                       FormataDataDMA(data, "/"), NomeArquivo(Catalogo::CupomCupom, data),
                                       NomeArquivo(Catalogo::MapaResumo, data)));
}

// ---- The chain of what a printer counted

// The counters that the printer held after one operation, as its COO log keeps them.
struct EntradaLog {
    uint32_t dia = 0;
    uint32_t coo = 0;
    uint32_t crz = 0;
    uint32_t cro = 0;
    CURRENCY grandeTotal = 0;
    CURRENCY bruta = 0;  // the day's gross sales so far
    uint32_t ccf = 0;
    uint32_t gnf = 0;
    uint32_t cdc = 0;
    uint32_t grg = 0;
    uint16_t operacao = 0;
};

// The printer's counters at a reduction that its summary keeps, by kind of counter.
using ContadoresDoResumo = std::map<const _REG_CF_MAPA_RESUMOPS*, std::map<uint8_t, uint32_t>>;

using Resumo = _REG_CF_MAPA_RESUMOPS;

bool AntesNaCadeia(const Resumo* a, const Resumo* b) {
    return ReducaoAntes({a->ulDataMovimentacao, a->ulCOOReducaoZ, a->ulCRZ},
                        {b->ulDataMovimentacao, b->ulCOOReducaoZ, b->ulCRZ});
}

std::string Figura(std::string_view nome, const std::string& valor, const std::string& esperado) {
    return Formata("%s é %s e deveria ser %s", std::string(nome).c_str(), valor.c_str(), esperado.c_str());
}

// The COO numbers every document of the printer and skips none: the document before a reduction is the one whose COO
// precedes the reduction's, from the last of the round back to 1 where the COO wraps.
uint32_t COOAnterior(uint32_t coo) {
    return ContadorAntes(ContadorECF::COO, coo);
}

// The first and the last of some COOs of one movement day, in the printer's order: a day's COOs lie within less than
// half a round, so that those counted again from 1 after the last come after the others. 0 and 0 for none.
std::pair<uint32_t, uint32_t> PrimeiroEUltimoCOO(const std::vector<uint32_t>& coos) {
    if (coos.empty())
        return {0, 0};
    uint32_t primeiro = coos.front(), ultimo = coos.front();
    for (const uint32_t coo : coos) {
        primeiro = ContadorPrimeiro(ContadorECF::COO, primeiro, coo);
        ultimo = ContadorUltimo(ContadorECF::COO, ultimo, coo);
    }
    return {primeiro, ultimo};
}

// A summary's first and last COO have no more digits than a COO has, and neither comes after its reduction's, since no
// document of the day comes after the reduction that closes it. The last is the reduction's own, as older summaries,
// those that a till completes for a printer that reports no other and those of the printers that count the reduction
// in keep it, or the document's right before it, as the other printers report it: any other is no figure that the
// printer gave. Which of the two a summary keeps no stored field tells, so that one is held only where it is.
void ConfereCOOsDoResumo(const std::string& nome, const Resumo& resumo,
                         std::vector<DivergenciaMovimento>& divergencias) {
    const uint32_t reducao = resumo.ulCOOReducaoZ;
    const auto ateReducao = [&](uint32_t coo) {
        return coo <= UltimoDoContador(ContadorECF::COO) && ContadorSegue(ContadorECF::COO, coo, reducao);
    };
    const std::string dia = FormataDataDMA(resumo.ulDataMovimentacao, "/");
    const std::string arquivo = NomeArquivo(Catalogo::MapaResumo, resumo.ulDataMovimentacao);
    if (!ateReducao(resumo.ulCOOFinal))
        divergencias.push_back(Divergencia(true, Msg::UltimoCOOAposReducaoZ, nome, dia, arquivo,
                                           Formata("%u", resumo.ulCOOFinal), Formata("%u", reducao)));
    else if (resumo.ulCOOFinal != reducao && resumo.ulCOOFinal != COOAnterior(reducao))
        divergencias.push_back(Divergencia(true, Msg::UltimoCOOForaDaReducaoZ, nome, dia, arquivo,
                                           Formata("%u", resumo.ulCOOFinal), Formata("%u", reducao),
                                           Formata("%u", COOAnterior(reducao))));
    if (!ateReducao(resumo.ulCOOInicial))
        divergencias.push_back(Divergencia(true, Msg::PrimeiroCOOAposReducaoZ, nome, dia, arquivo,
                                           Formata("%u", resumo.ulCOOInicial), Formata("%u", reducao)));
}

// Each summary follows the previous one: the next CRZ, a CRO that never goes back (an intervention moves it on), a COO
// of reduction ahead of the previous one's, and the grand total moved on by the day's gross sales. A summary stored
// twice is told once, and the chain goes on from its first copy.
void ConfereSequencia(const std::string& nome, const Resumo* anterior, std::vector<const Resumo*> resumos,
                      std::vector<DivergenciaMovimento>& divergencias) {
    std::ranges::stable_sort(resumos, AntesNaCadeia);
    std::map<uint32_t, std::vector<const Resumo*>> porCRZ;
    for (const Resumo* resumo : resumos)
        porCRZ[resumo->ulCRZ].push_back(resumo);
    for (const auto& [crz, copias] : porCRZ) {
        const size_t vezes = copias.size() + (anterior != nullptr && anterior->ulCRZ == crz ? 1 : 0);
        if (vezes > 1)
            divergencias.push_back(Divergencia(true, Msg::MapaResumoRepetido, nome, Formata("%u", crz),
                                               Formata("%u", static_cast<uint32_t>(vezes)),
                                               FormataDataDMA(copias.front()->ulDataMovimentacao, "/"),
                                               NomeArquivo(Catalogo::MapaResumo, copias.front()->ulDataMovimentacao)));
    }
    const Resumo* antes = anterior;
    std::set<uint32_t> vistos;
    if (anterior != nullptr)
        vistos.insert(anterior->ulCRZ);
    for (const Resumo* resumo : resumos) {
        if (!vistos.insert(resumo->ulCRZ).second)
            continue;
        ConfereCOOsDoResumo(nome, *resumo, divergencias);
        if (antes != nullptr) {
            std::vector<std::string> quebras;
            if (resumo->ulCRZ != CRZSeguinte(antes->ulCRZ))
                quebras.push_back(
                    Figura("o CRZ", Formata("%u", resumo->ulCRZ), Formata("%u", CRZSeguinte(antes->ulCRZ))));
            if (!ContadorSegue(ContadorECF::CRO, antes->ulCRO, resumo->ulCRO))
                quebras.push_back(Figura("o CRO", Formata("%u", resumo->ulCRO), Formata("%u", antes->ulCRO)));
            if (!ContadorPosterior(ContadorECF::COO, resumo->ulCOOReducaoZ, antes->ulCOOReducaoZ))
                quebras.push_back(Formata("o COO da redução é %u e deveria vir depois de %u", resumo->ulCOOReducaoZ,
                                          antes->ulCOOReducaoZ));
            if (const CURRENCY esperado = antes->vTotalizadorGeral + resumo->vVendaBruta;
                resumo->vTotalizadorGeral != esperado)
                quebras.push_back(Figura("o grande total", FormataValorMonetario(resumo->vTotalizadorGeral),
                                         FormataValorMonetario(esperado)));
            for (const std::string& quebra : quebras)
                divergencias.push_back(Divergencia(true, Msg::MapaResumoForaDaSequencia, nome,
                                                   FormataDataDMA(resumo->ulDataMovimentacao, "/"),
                                                   NomeArquivo(Catalogo::MapaResumo, resumo->ulDataMovimentacao),
                                                   FormataDataDMA(antes->ulDataMovimentacao, "/"), quebra));
        }
        antes = resumo;
    }
}

// The entries that the till writes of a reduction, under its COO: the one that records it, and those that copy it once
// its summary is read and stored, or fails to be. A log kept before the conversion records the reduction as the
// closing of the day, under the reduction's COO; the till of today logs that closing before the reduction, under the
// COO of the document before it.
bool RegistraReducao(uint16_t operacao) {
    using namespace TipoOperacao;
    return operacao == InformacaoMapaResumo || operacao == FechamentoDia;
}

bool CopiaReducao(uint16_t operacao) {
    using namespace TipoOperacao;
    return operacao == InformacaoMapaResumoErro || operacao == MapaResumoErro || operacao == MapaResumoOk ||
           operacao == FechamentoDiaOk;
}

// The entries of a summary's reduction in its day's log; none unless one of them records the reduction itself, since a
// copy is never written without it.
std::vector<const EntradaLog*> EntradasDaReducao(const std::vector<EntradaLog>& log, uint32_t dia, uint32_t coo) {
    std::vector<const EntradaLog*> entradas;
    bool registrada = false;
    for (const EntradaLog& e : log)
        if (e.dia == dia && e.coo == coo && (RegistraReducao(e.operacao) || CopiaReducao(e.operacao))) {
            entradas.push_back(&e);
            registrada = registrada || RegistraReducao(e.operacao);
        }
    if (!registrada)
        entradas.clear();
    return entradas;
}

// The printer's counters from one operation of its log to the next, in the printer's order. The CCF, GNF, GRG and CRO
// never go back, nor the CDC within a day, which a reduction clears. The grand total grows by what the day's gross sales
// grow: the grand total less the day's gross sales stays that of the last reduction until the next one, which clears
// the day's gross sales (its entry then holds no less than the grand total before it) or, in logs kept before the
// conversion, logs them as it closed them. A counter of 0 is one that the entry does not hold: a printer that does not
// report it, or an older log. An intervention (the CRO moved on), the printer taken as it is, and the entry of a
// reduction that failed, whose counters the printer may not give, start the chain again; an entry without its CRZ is
// held only to what holds across a reduction too. Each reduction's entries also give the CCF and GNF that its summary
// keeps, where it keeps the printer's counters.
void ConfereLogEmCadeia(const std::string& nome, std::vector<EntradaLog> log, const std::vector<const Resumo*>& resumos,
                        const ContadoresDoResumo& contadores, std::vector<DivergenciaMovimento>& divergencias) {
    using namespace TipoOperacao;
    // In the printer's order: its log of a movement day by COO, from the day's first, as a COO that wraps counts on;
    // a till may write an entry after the printer's next operation, never with another COO.
    std::ranges::stable_sort(log, [](const EntradaLog& a, const EntradaLog& b) { return a.dia < b.dia; });
    for (auto dia = log.begin(); dia != log.end();) {
        const auto fim = std::find_if(dia, log.end(), [&](const EntradaLog& e) { return e.dia != dia->dia; });
        const uint32_t primeiro = dia->coo;
        std::stable_sort(dia, fim, [&](const EntradaLog& a, const EntradaLog& b) {
            return PassosDoContador(ContadorECF::COO, primeiro, a.coo) <
                   PassosDoContador(ContadorECF::COO, primeiro, b.coo);
        });
        dia = fim;
    }
    // The counters that the printer gave with each reduction are those that it answers right after it, as the entries
    // of the reduction hold them: its CCF and GNF. A summary typed in or converted keeps none.
    for (const Resumo* resumo : resumos) {
        const auto doResumo = contadores.find(resumo);
        if (doResumo == contadores.end())
            continue;
        for (const EntradaLog* entrada : EntradasDaReducao(log, resumo->ulDataMovimentacao, resumo->ulCOOReducaoZ)) {
            for (const auto& [figura, tipo, noLog] : {std::tuple("o CCF", TipoContador::CCF, entrada->ccf),
                                                      std::tuple("o GNF", TipoContador::GNF, entrada->gnf)}) {
                const auto noResumo = doResumo->second.find(tipo);
                if (noResumo != doResumo->second.end() && noResumo->second != 0 && noLog != 0 &&
                    noResumo->second != noLog)
                    divergencias.push_back(Divergencia(
                        true, Msg::MapaResumoDifereDoLog, nome, FormataDataDMA(resumo->ulDataMovimentacao, "/"),
                        NomeArquivo(Catalogo::MapaResumo, resumo->ulDataMovimentacao), figura,
                        Formata("%u", noResumo->second), Formata("%u", noLog), Formata("%u", resumo->ulCOOReducaoZ)));
            }
            break;
        }
    }
    const EntradaLog* antes = nullptr;
    for (const EntradaLog& e : log) {
        std::vector<std::string> quebras;
        // Each counter with its own round.
        const auto volta = [&](ContadorECF contador, uint32_t anterior, uint32_t seguinte) {
            if (anterior != 0 && seguinte != 0 && seguinte != anterior &&
                !ContadorPosterior(contador, seguinte, anterior))
                quebras.push_back(Formata("o %s volta de %u para %u", std::string(SiglaDoContador(contador)).c_str(),
                                          anterior, seguinte));
        };
        const auto diz = [&] {
            for (const std::string& quebra : quebras)
                divergencias.push_back(Divergencia(true, Msg::LogCOOForaDaSequencia, nome, FormataDataDMA(e.dia, "/"),
                                                   NomeArquivo(Catalogo::ControleCOO, e.dia), Formata("%u", e.coo),
                                                   Formata("%u", antes->coo), FormataDataDMA(antes->dia, "/"), quebra));
        };
        // The CRO goes back nowhere, not even where the chain starts again.
        if (antes != nullptr)
            volta(ContadorECF::CRO, antes->cro, e.cro);
        const bool recomeca = e.operacao == Suporte || e.operacao == ReconstituiControlePAF ||
                              e.operacao == FechamentoDiaErro || (antes != nullptr && e.cro != antes->cro);
        if (antes == nullptr || recomeca) {
            if (antes != nullptr)
                diz();
            antes = e.operacao == FechamentoDiaErro ? nullptr : &e;
            continue;
        }
        const bool mesmoDia = e.crz != 0 && e.crz == antes->crz;
        const bool reduziu = e.crz != 0 && antes->crz != 0 && e.crz != antes->crz;
        volta(ContadorECF::CCF, antes->ccf, e.ccf);
        volta(ContadorECF::GNF, antes->gnf, e.gnf);
        volta(ContadorECF::GRG, antes->grg, e.grg);
        if (mesmoDia)
            volta(ContadorECF::CDC, antes->cdc, e.cdc);
        if (e.grandeTotal != 0 && antes->grandeTotal != 0) {
            const CURRENCY base = e.grandeTotal - e.bruta, baseAntes = antes->grandeTotal - antes->bruta;
            const auto figura = [&](const std::string& esperado) {
                quebras.push_back(
                    Figura("o grande total menos a venda bruta do dia", FormataValorMonetario(base), esperado));
            };
            if (e.grandeTotal < antes->grandeTotal)
                quebras.push_back(Figura("o grande total", FormataValorMonetario(e.grandeTotal),
                                         "de " + FormataValorMonetario(antes->grandeTotal) + " ou mais"));
            else if (e.bruta < 0 || e.bruta > e.grandeTotal)
                quebras.push_back(Figura("a venda bruta do dia", FormataValorMonetario(e.bruta),
                                         "de 0,00 a " + FormataValorMonetario(e.grandeTotal)));
            else if (mesmoDia && base != baseAntes)
                figura(FormataValorMonetario(baseAntes));
            else if (reduziu && base < antes->grandeTotal && base != baseAntes)
                figura("de " + FormataValorMonetario(antes->grandeTotal) + " ou mais, ou " +
                       FormataValorMonetario(baseAntes));
            else if (!mesmoDia && !reduziu && base < baseAntes)
                figura("de " + FormataValorMonetario(baseAntes) + " ou mais");
        }
        diz();
        antes = &e;
    }
}

// The printer's log holds its counters at every COO: each summary's reduction is an entry of its day, with the same
// CRZ, CRO and grand total in it and in each of its copies, and each reduction that the log shows (its CRZ moving on,
// or the entry that the till writes once a reduction is made, also the first of the period) has its summary.
void ConfereComLog(const std::string& nome, const std::vector<EntradaLog>& log, const Resumo* anterior,
                   const std::vector<const Resumo*>& resumos, std::vector<DivergenciaMovimento>& divergencias) {
    for (const Resumo* resumo : resumos) {
        const uint32_t dia = resumo->ulDataMovimentacao;
        const std::vector<const EntradaLog*> entradas = EntradasDaReducao(log, dia, resumo->ulCOOReducaoZ);
        const std::string arquivo = NomeArquivo(Catalogo::MapaResumo, dia);
        if (entradas.empty()) {
            divergencias.push_back(Divergencia(true, Msg::MapaResumoSemLog, nome, FormataDataDMA(dia, "/"), arquivo,
                                               Formata("%u", resumo->ulCOOReducaoZ),
                                               NomeArquivo(Catalogo::ControleCOO, dia)));
            continue;
        }
        std::set<std::string> ditas;
        const auto difere = [&](std::string_view figura, const std::string& doResumo, const std::string& doLog) {
            if (doResumo == doLog)
                return;
            DivergenciaMovimento divergencia =
                Divergencia(true, Msg::MapaResumoDifereDoLog, nome, FormataDataDMA(dia, "/"), arquivo, figura, doResumo,
                            doLog, Formata("%u", resumo->ulCOOReducaoZ));
            if (ditas.insert(divergencia.texto).second)
                divergencias.push_back(std::move(divergencia));
        };
        for (const EntradaLog* entrada : entradas) {
            difere("o CRZ", Formata("%u", resumo->ulCRZ), Formata("%u", entrada->crz));
            difere("o CRO", Formata("%u", resumo->ulCRO), Formata("%u", entrada->cro));
            difere("o grande total", FormataValorMonetario(resumo->vTotalizadorGeral),
                   FormataValorMonetario(entrada->grandeTotal));
        }
    }
    std::set<uint32_t> comResumo;
    for (const Resumo* resumo : resumos)
        comResumo.insert(resumo->ulCRZ);
    if (anterior != nullptr)
        comResumo.insert(anterior->ulCRZ);
    for (size_t i = 0; i < log.size(); ++i) {
        const EntradaLog& e = log[i];
        const bool reducao = e.operacao == TipoOperacao::InformacaoMapaResumo || (i > 0 && e.crz != log[i - 1].crz);
        if (!reducao || e.crz == 0 || comResumo.contains(e.crz))
            continue;
        divergencias.push_back(Divergencia(true, Msg::MapaResumoAusente, nome, Formata("%u", e.crz),
                                           FormataDataDMA(e.dia, "/"), NomeArquivo(Catalogo::MapaResumo, e.dia)));
        comResumo.insert(e.crz);
    }
}

// What the printer's control record tells of its COO log, which it names from the printer's first logged operation
// on; that entry may since have been removed.
enum class LogDoECF { SemCadastro, NuncaRegistrado, Registrado };

// None when the registration or the control record could not be read for a failure of the run
// (EhFalhaDaExecucao), which the connection's last error tells.
std::optional<LogDoECF> LogCOODoECF(CCFBufferDados& dados, std::mutex* trava, uint32_t ecf) {
    CCFDadosEmissorECF emissor;
    const HRESULT cadastro =
        ComTrava(trava, [&] { return dados.LeBufferEmissorECF(ecf, &emissor, LeituraCadastro::Cabecalho); });
    if (EhFalhaDaExecucao(cadastro))
        return std::nullopt;
    // A printer without its registration is told by the rules of the coupons and summaries that name it.
    if (Failed(cadastro) || emissor.GetNumeroSerial().empty())
        return LogDoECF::SemCadastro;
    CCFDadosControleEmissorECF ultimo;
    const HRESULT lido = ComTrava(trava, [&] { return dados.LeControleECF(emissor.GetNumeroSerial(), &ultimo); });
    if (EhFalhaDaExecucao(lido))
        return std::nullopt;
    return Failed(lido) || ultimo.GetNumeroCOO() != 0 ? LogDoECF::Registrado : LogDoECF::NuncaRegistrado;
}

// What of a printer's period only a printer that the system drove leaves, since the till logs each operation before
// it stores what the printer answered: the coupons that the printer numbered and the summaries read from it. A summary
// typed in from a printer that the system never drove has another origin. Empty where none stands.
std::string SoDeECFComLog(const std::vector<uint32_t>& coos, const std::vector<const Resumo*>& resumos) {
    std::vector<uint32_t> crzs;
    std::set<uint32_t> diasDosResumos;
    for (const Resumo* resumo : resumos)
        if (resumo->cOrigem == OrigemMapaResumo::ReducaoZ) {
            crzs.push_back(resumo->ulCRZ);
            diasDosResumos.insert(resumo->ulDataMovimentacao);
        }
    std::string texto;
    if (!coos.empty())
        texto = "os cupons de COO " + ListaCOOs(coos) + ", numerados pelo ECF";
    if (!crzs.empty()) {
        std::sort(crzs.begin(), crzs.end());
        std::string arquivos;
        for (const uint32_t dia : diasDosResumos)
            arquivos += (arquivos.empty() ? "" : ", ") + NomeArquivo(Catalogo::MapaResumo, dia);
        texto += (texto.empty() ? "" : ", e ") +
                 Formata(crzs.size() == 1 ? "o mapa resumo da Redução Z de CRZ %s"
                                          : "os mapas resumo das Reduções Z de CRZ %s",
                         ListaCOOs(crzs).c_str()) +
                 " (" + arquivos + "), lido" + (crzs.size() == 1 ? "" : "s") + " do ECF";
    }
    return texto;
}

// A movement day closed by more than one reduction, as a printer reduced again before the next date: each reduction
// counts the day's coupons after the reduction before it, up to its own COO, and is held against those alone. A
// reduction stored twice is held once, by its first copy. A day whose coupons cannot be read is told by their records'
// rules.
void ConfereCadaReducao(CCFBufferDados& dados, std::mutex* trava, uint32_t ecf, uint32_t data,
                        const std::vector<const CCFDadosMapaResumo*>& doDia, const std::set<uint32_t>& abertos,
                        const std::string& nome, std::vector<DivergenciaMovimento>& divergencias) {
    const CCFReducoesDoDia doDiaPorReducao(doDia);
    const std::vector<const CCFDadosMapaResumo*>& reducoes = doDiaPorReducao.Reducoes();
    const auto daReducao = [&](uint32_t coo) { return doDiaPorReducao.DaReducao(coo); };
    CCFArray<CCFDadosCupom> cupons;
    if (!LeCuponsDoDia(dados, trava, ecf, data, cupons))
        return;
    std::vector<FigurasMovimento> figuras(reducoes.size());
    std::vector<bool> cortado(reducoes.size());
    std::set<uint32_t> guardados;
    for (const CCFDadosCupom& cupom : cupons) {
        if (!ContadoPeloECF(cupom.GetDados()))
            continue;
        guardados.insert(cupom.GetDados().ulNumeroCOO);
        if (const size_t reducao = daReducao(cupom.GetDados().ulNumeroCOO); reducao < reducoes.size())
            SomaCupom(figuras[reducao], cupom);
    }
    for (const uint32_t coo : abertos)
        if (const size_t reducao = daReducao(coo); reducao < reducoes.size() && !guardados.contains(coo))
            cortado[reducao] = true;
    for (size_t i = 0; i < reducoes.size(); ++i)
        ConfereFiguras(FigurasDoResumo(*reducoes[i]), figuras[i], cortado[i], nome, data, divergencias);
}

// A coupon keeps the printer's CCF and GNF as its log holds them at its opening, and the printer prints nothing between
// the opening and the finishing: each entry of either under its COO holds the same. A coupon that keeps no counters,
// and an entry that holds none, are held by their COOs alone.
void ConfereContadores(const std::map<uint32_t, std::pair<uint32_t, uint32_t>>& doCupom,
                       const std::multimap<uint32_t, std::pair<uint32_t, uint32_t>>& doLog, const std::string& nome,
                       uint32_t data, std::vector<DivergenciaMovimento>& divergencias) {
    for (const auto& [coo, contadores] : doCupom) {
        std::set<std::pair<std::string_view, uint32_t>> ditos;
        const auto [inicio, fim] = doLog.equal_range(coo);
        for (auto entrada = inicio; entrada != fim; ++entrada)
            for (const auto& [figura, noCupom, noLog] :
                 {std::tuple(std::string_view("o CCF"), contadores.first, entrada->second.first),
                  std::tuple(std::string_view("o GNF"), contadores.second, entrada->second.second)})
                if (noCupom != noLog && ditos.emplace(figura, noLog).second)
                    divergencias.push_back(Divergencia(
                        true, Msg::ContadorDoCupomDifereDoLog, nome, FormataDataDMA(data, "/"), Formata("%u", coo),
                        NomeArquivo(Catalogo::CupomCupom, data), NomeArquivo(Catalogo::ControleCOO, data), figura,
                        Formata("%u", noCupom), Formata("%u", noLog)));
    }
}

}  // namespace

void SomaItensCupom(FigurasMovimento& figuras, uint32_t coo, uint8_t situacao,
                    std::span<const REG_CF_CUPOM_ITEM> itens) {
    SomaItensDoCupom(figuras, coo, situacao, itens,
                     [](const REG_CF_CUPOM_ITEM& item) -> const REG_CF_CUPOM_ITEM& { return item; });
}

void FigurasMovimento::Soma(const FigurasMovimento& outras) {
    for (const auto& [totalizador, valor] : outras.porTotalizador)
        porTotalizador[totalizador] += valor;
    for (const auto& [totalizador, itens] : outras.rateados)
        rateados[totalizador] += itens;
    semEstado.insert(semEstado.end(), outras.semEstado.begin(), outras.semEstado.end());
    liquida += outras.liquida;
    bruta += outras.bruta;
    descontos += outras.descontos;
    acrescimos += outras.acrescimos;
    cancelamentos += outras.cancelamentos;
    for (const auto& [coo, doCupom] : outras.quebras)
        quebras[coo].insert(quebras[coo].end(), doCupom.begin(), doCupom.end());
}

void FigurasMovimento::Confere(uint32_t coo, std::vector<std::string> doCupom) {
    if (!doCupom.empty())
        quebras[coo] = std::move(doCupom);
}

void CCFConferenciaMovimento::AdicionaCupom(uint32_t ecf, uint32_t dia, uint8_t origem, uint32_t coo, uint32_t ccf,
                                            uint32_t gnf, uint32_t filial) {
    const std::optional<NumeroCOO> numero = NumeroCOODe(origem, ecf, coo);
    if (!numero || numero->notaManual || ecf == 0 || dia == 0)
        return;
    Dia& doDia = m_dias[{ecf, dia}];
    doDia.coos.push_back(coo);
    if (filial != 0)
        doDia.filiais.emplace_back(coo, filial);
    if (ccf != 0)
        doDia.contadores.try_emplace(coo, ccf, gnf);
}

void CCFConferenciaMovimento::Adiciona(const CCFDadosCupom& cupom) {
    const _REG_CF_CUPOMPS& reg = cupom.GetDados();
    if (!ContadoPeloECF(reg))
        return;
    Dia& dia = m_dias[{reg.ulPonteiroEmissorECF, reg.ulDataMovimentacao}];
    dia.coos.push_back(reg.ulNumeroCOO);
    dia.filiais.emplace_back(reg.ulNumeroCOO, reg.ulPonteiroFilial);
    if (reg.ulNumeroCCF != 0)
        dia.contadores.try_emplace(reg.ulNumeroCOO, reg.ulNumeroCCF, reg.ulNumeroGNF);
    dia.comFiguras = true;
    SomaCupom(dia.figuras, cupom);
}

void CCFConferenciaMovimento::DefineFigurasDoDia(uint32_t dia,
                                                 std::map<uint32_t, std::optional<FigurasMovimento>> porECF) {
    m_figurasDosDias[dia] = std::move(porECF);
}

const std::optional<FigurasMovimento>* CCFConferenciaMovimento::FigurasDoArquivo(uint32_t ecf, uint32_t dia) const {
    static const std::optional<FigurasMovimento> kNenhumCupom = FigurasMovimento{};
    const auto percorrido = m_figurasDosDias.find(dia);
    if (percorrido == m_figurasDosDias.end())
        return nullptr;
    const auto doECF = percorrido->second.find(ecf);
    return doECF == percorrido->second.end() ? &kNenhumCupom : &doECF->second;
}

void CCFConferenciaMovimento::Junta(CCFConferenciaMovimento&& outra) {
    for (auto& [chave, dia] : outra.m_dias) {
        const auto [junto, novo] = m_dias.try_emplace(chave);
        junto->second.coos.insert(junto->second.coos.end(), dia.coos.begin(), dia.coos.end());
        junto->second.filiais.insert(junto->second.filiais.end(), dia.filiais.begin(), dia.filiais.end());
        junto->second.contadores.merge(dia.contadores);
        junto->second.figuras.Soma(dia.figuras);
        junto->second.comFiguras = (novo || junto->second.comFiguras) && dia.comFiguras;
    }
    outra.m_dias.clear();
    m_figurasDosDias.merge(outra.m_figurasDosDias);
    outra.m_figurasDosDias.clear();
}

void CCFConferenciaMovimento::DefineBuscaPorEmissao() {
    m_porEmissao = true;
}

void CCFConferenciaMovimento::DefinePeriodo(uint32_t inicio, uint32_t fim, std::set<uint32_t> ecfs) {
    m_inicio = inicio;
    m_fim = fim;
    m_ecfs = std::move(ecfs);
}

bool CCFConferenciaMovimento::ConfereDias(CCFBufferDados& dados, std::vector<DivergenciaMovimento>& divergencias,
                                          std::mutex* trava) const {
    // The period given, or else the days of the coupons gathered, of their printers.
    uint32_t inicio = m_inicio, fim = m_fim;
    std::set<uint32_t> ecfs = m_ecfs;
    if (inicio == 0) {
        if (m_dias.empty())
            return true;
        inicio = UINT32_MAX;
        for (const auto& [chave, dia] : m_dias) {
            inicio = std::min(inicio, chave.second), fim = std::max(fim, chave.second);
            ecfs.insert(chave.first);
        }
    }
    const auto noPeriodo = [&](uint32_t ecf, uint32_t data) {
        return data >= inicio && data <= fim && ecf != 0 && (ecfs.empty() || ecfs.contains(ecf));
    };

    // The finished coupons that the printers logged and their daily summaries, each read once for the period. A
    // coupon cancelled while open is logged as opened and cancelled under its own COO, and is stored as a cancelled
    // one; the cancellation of a coupon already finished is logged under the COO of its own document.
    std::map<Chave, std::vector<uint32_t>> logados;
    std::map<Chave, std::set<uint32_t>> abertos;
    std::map<uint32_t, std::vector<EntradaLog>> logDoECF;
    std::map<uint32_t, std::string> serialDoECF;                                              // as its log names it
    std::map<Chave, std::multimap<uint32_t, std::pair<uint32_t, uint32_t>>> contadoresDoLog;  // CCF, GNF by COO
    {
        CCFArray<CCFDadosControleEmissorECF> log;
        const _REG_CF_FILTRO_LOG_COOPS filtro{.ulDataInicio = inicio, .ulDataFinal = fim, .cOrdemGravacao = 1};
        if (Failed(ComTrava(trava, [&] { return dados.BuscaLogCOO(filtro, &log); })))
            return false;
        for (const CCFDadosControleEmissorECF& registro : log) {
            const Chave chave{registro.GetPonteiroECF(), registro.GetDataMovimentacao()};
            if (!noPeriodo(chave.first, chave.second))
                continue;
            if (!serialDoECF.contains(chave.first))
                serialDoECF[chave.first] = registro.GetNumeroSerial();
            logDoECF[chave.first].push_back({.dia = chave.second,
                                             .coo = registro.GetNumeroCOO(),
                                             .crz = registro.GetNumeroCRZ(),
                                             .cro = registro.GetNumeroCRO(),
                                             .grandeTotal = registro.GetGrandeTotal(),
                                             .bruta = registro.GetVendaBrutaAtual(),
                                             .ccf = registro.GetNumeroCCF(),
                                             .gnf = registro.GetNumeroGNF(),
                                             .cdc = registro.GetNumeroCDC(),
                                             .grg = registro.GetNumeroGRG(),
                                             .operacao = registro.GetTipoOperacao()});
            const uint16_t operacao = registro.GetTipoOperacao();
            if ((operacao == TipoOperacao::AberturaCupom || operacao == TipoOperacao::FinalizacaoCupom) &&
                registro.GetNumeroCCF() != 0)
                contadoresDoLog[chave].emplace(registro.GetNumeroCOO(),
                                               std::pair(registro.GetNumeroCCF(), registro.GetNumeroGNF()));
            if (operacao == TipoOperacao::AberturaCupom)
                abertos[chave].insert(registro.GetNumeroCOO());
            else if (operacao == TipoOperacao::FinalizacaoCupom ||
                     (operacao == TipoOperacao::CupomCancelado && abertos[chave].contains(registro.GetNumeroCOO())))
                logados[chave].push_back(registro.GetNumeroCOO());
        }
    }
    std::map<Chave, std::vector<const CCFDadosMapaResumo*>> resumosDoDia;
    CCFArray<CCFDadosMapaResumo> resumos;
    if (!BuscaMapasResumo(dados, {.ulDataInicial = inicio, .ulDataFinal = fim}, &resumos, trava))
        return false;
    std::map<uint32_t, std::vector<const Resumo*>> resumosDoECF;
    ContadoresDoResumo contadoresDoResumo;
    for (const CCFDadosMapaResumo& resumo : resumos)
        if (noPeriodo(resumo.GetPonteiroECF(), resumo.GetDataMovimentacao())) {
            resumosDoDia[{resumo.GetPonteiroECF(), resumo.GetDataMovimentacao()}].push_back(&resumo);
            resumosDoECF[resumo.GetPonteiroECF()].push_back(&resumo.GetDados());
            for (const CCFDadosMapaResumoContador& contador : resumo.GetRefListaContador())
                contadoresDoResumo[&resumo.GetDados()].try_emplace(contador.GetTipo(), contador.GetValor());
        }
    // The summary before the period, from which its first one follows. It is looked for in the year before, so that
    // a check of every month reads each summary a bounded number of times; a printer idle for longer starts its chain
    // at the period, where its log still holds it.
    CCFArray<CCFDadosMapaResumo> antes;
    if (CCFDataEx desde(inicio); desde.EhDataValida()) {
        constexpr int32_t kDiasAntes = 400;
        desde.SomaDias(-kDiasAntes);
        CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> chavesAntes;
        const _REG_CF_FILTRO_MAPA_RESUMOPS filtroAntes{.ulDataInicial = desde.GetData(), .ulDataFinal = inicio - 1};
        if (Failed(ComTrava(trava, [&] { return dados.BuscaPonteirosMapaResumo(filtroAntes, &chavesAntes); })) ||
            Failed(ComTrava(trava, [&] {
                return dados.LePonteirosMapaResumo(std::span(chavesAntes.pLista, chavesAntes.ulQuantidade), &antes,
                                                   LeituraMapaResumo::Cabecalho);
            })))
            return false;
    }
    std::map<uint32_t, const Resumo*> anteriorDoECF;
    for (const CCFDadosMapaResumo& resumo : antes) {
        const Resumo*& anterior = anteriorDoECF[resumo.GetPonteiroECF()];
        if (anterior == nullptr || AntesNaCadeia(anterior, &resumo.GetDados()))
            anterior = &resumo.GetDados();
    }
    // The days on which each printer counted something that the server holds: its summaries and its coupons.
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> diasDoECF;
    const auto contou = [&](uint32_t ecf, uint32_t dia) {
        auto& [primeiro, ultimo] = diasDoECF.try_emplace(ecf, dia, dia).first->second;
        primeiro = std::min(primeiro, dia), ultimo = std::max(ultimo, dia);
    };
    for (const auto& [ecf, doECF] : resumosDoECF)
        for (const Resumo* resumo : doECF)
            contou(ecf, resumo->ulDataMovimentacao);
    for (const auto& [chave, dia] : m_dias)
        if (noPeriodo(chave.first, chave.second))
            contou(chave.first, chave.second);
    std::set<uint32_t> ecfsDaCadeia;
    // Printers that this system never drove: no log, no coupon that they numbered, only summaries typed in.
    std::set<uint32_t> soDigitados;
    for (const auto& [ecf, dias] : diasDoECF)
        ecfsDaCadeia.insert(ecf);
    for (const auto& [ecf, log] : logDoECF)
        ecfsDaCadeia.insert(ecf);
    static const std::vector<EntradaLog> kSemLog;
    for (const uint32_t ecf : ecfsDaCadeia) {
        const std::string nome = ComTrava(trava, [&] { return NomeECF(dados, ecf); });
        const auto anterior = anteriorDoECF.find(ecf);
        const Resumo* doAnterior = anterior == anteriorDoECF.end() ? nullptr : anterior->second;
        if (!logDoECF.contains(ecf)) {
            // None of the printer's operations of the period is in the log. One that never had a log (its summaries
            // typed in from a printer that this system never drove) has no entry in its control record and left no
            // coupon that it numbered nor summary read from it; one that had a log, whose control record names its
            // last entry, logged every coupon and reduction of those days.
            const std::optional<LogDoECF> teveLog = LogCOODoECF(dados, trava, ecf);
            if (!teveLog)
                return false;
            const auto [primeiro, ultimo] = diasDoECF[ecf];
            if (*teveLog == LogDoECF::Registrado) {
                divergencias.push_back(Divergencia(
                    true, Msg::LogCOODoPeriodoAusente, nome, FormataDataDMA(primeiro, "/"), FormataDataDMA(ultimo, "/"),
                    NomeArquivo(Catalogo::ControleCOO, primeiro), std::string(Catalogo::ControleECF.nome)));
                ConfereComLog(nome, kSemLog, doAnterior, resumosDoECF[ecf], divergencias);
            } else if (*teveLog == LogDoECF::NuncaRegistrado) {
                std::vector<uint32_t> coos;
                for (const auto& [chave, dia] : m_dias)
                    if (chave.first == ecf && noPeriodo(chave.first, chave.second))
                        coos.insert(coos.end(), dia.coos.begin(), dia.coos.end());
                std::sort(coos.begin(), coos.end());
                coos.erase(std::unique(coos.begin(), coos.end()), coos.end());
                if (const std::string semLog = SoDeECFComLog(coos, resumosDoECF[ecf]); !semLog.empty())
                    divergencias.push_back(Divergencia(
                        true, Msg::ECFSemLogCOO, nome, FormataDataDMA(primeiro, "/"), FormataDataDMA(ultimo, "/"),
                        NomeArquivo(Catalogo::ControleCOO, primeiro), std::string(Catalogo::ControleECF.nome), semLog));
                else
                    soDigitados.insert(ecf);
            }
        }
        if (const auto log = logDoECF.find(ecf); log != logDoECF.end()) {
            // The control record names the printer's last entry, which a log cut off at its end no longer holds.
            CCFDadosControleEmissorECF ultimo;
            const std::string& serial = serialDoECF[ecf];
            const HRESULT lido = ComTrava(trava, [&] { return dados.LeControleECF(serial, &ultimo); });
            // A control record that could not be read is no damage of the log.
            if (EhFalhaDaExecucao(lido))
                return false;
            if (Failed(lido) || ultimo.GetNumeroCOO() == 0) {
                const std::string motivo = dados.GetUltimoErro()->GetMensagemErro();
                divergencias.push_back(Divergencia(true, Msg::UltimoLogCOOAusente, nome,
                                                   std::string(Catalogo::ControleCOO.nome),
                                                   motivo.empty() ? TextoDaFalha(lido) : motivo));
            }
            ConfereComLog(nome, log->second, doAnterior, resumosDoECF[ecf], divergencias);
        }
        ConfereSequencia(nome, doAnterior, resumosDoECF[ecf], divergencias);
    }

    // Every day that holds a coupon, a logged one or a summary.
    std::set<Chave> chaves;
    for (const auto& [chave, dia] : m_dias)
        chaves.insert(chave);
    for (const auto& [chave, coos] : logados)
        chaves.insert(chave);
    for (const auto& [chave, doDia] : resumosDoDia)
        chaves.insert(chave);

    static const Dia kSemCupons;
    for (const Chave& chave : chaves) {
        const auto [ecf, data] = chave;
        const auto gravado = m_dias.find(chave);
        const Dia& dia = gravado == m_dias.end() ? kSemCupons : gravado->second;
        const std::vector<const CCFDadosMapaResumo*>& doDia = resumosDoDia[chave];
        // A day reduced twice counts under the later of its reductions. The first COO of older summaries is not to be
        // relied on, but no coupon of a movement day comes after the reduction that closed it.
        uint32_t cooFinalZ = 0;
        for (const CCFDadosMapaResumo* resumo : doDia)
            cooFinalZ = cooFinalZ == 0 ? resumo->GetCOOFinal()
                                       : ContadorUltimo(ContadorECF::COO, cooFinalZ, resumo->GetCOOFinal());

        std::vector<uint32_t> guardados = dia.coos;
        std::vector<std::pair<uint32_t, uint32_t>> filiais = dia.filiais;
        FigurasMovimento figuras = dia.figuras;
        bool comFiguras = dia.comFiguras;
        // Coupons gathered by their emission date leave out those of the day issued after midnight, past the period.
        if (m_porEmissao) {
            if (!LeDiaInteiro(dados, trava, ecf, data, guardados, figuras, &filiais))
                return false;
            comFiguras = true;
        }
        std::sort(guardados.begin(), guardados.end());
        const uint32_t ultimoGuardado = PrimeiroEUltimoCOO(guardados).second;
        std::vector<uint32_t> faltam, interrompidos, sobram;
        for (const uint32_t coo : logados[chave]) {
            if (std::binary_search(guardados.begin(), guardados.end(), coo))
                continue;
            // Passed by a later coupon of its printer, or closed into a Z reduction: no sale is still on its way.
            const bool passado = ContadorPosterior(ContadorECF::COO, ultimoGuardado, coo) ||
                                 ContadorSegue(ContadorECF::COO, coo, cooFinalZ);
            (passado ? faltam : interrompidos).push_back(coo);
        }
        if (cooFinalZ != 0)
            for (const uint32_t coo : guardados)
                if (ContadorPosterior(ContadorECF::COO, coo, cooFinalZ))
                    sobram.push_back(coo);
        const std::string nome = ComTrava(trava, [&] { return NomeECF(dados, ecf); });
        const std::string dataTexto = FormataDataDMA(data, "/");
        std::sort(faltam.begin(), faltam.end());
        faltam.erase(std::unique(faltam.begin(), faltam.end()), faltam.end());
        if (!faltam.empty())
            divergencias.push_back(Divergencia(true, Msg::COOsNaoGravados, nome, dataTexto,
                                               NomeArquivo(Catalogo::CupomCupom, data), ListaCOOs(faltam)));
        if (!sobram.empty())
            divergencias.push_back(Divergencia(true, Msg::COOsForaDaReducaoZ, nome, dataTexto, ListaCOOs(sobram),
                                               Formata("%u", cooFinalZ)));
        if (!interrompidos.empty())
            divergencias.push_back(
                Divergencia(false, Msg::VendaInterrompida, nome, dataTexto, ListaCOOs(interrompidos)));
        // Where the log holds the day's coupons, each coupon stored is one of them: a COO that the log names neither as
        // opened nor as finished was not counted by this printer on this day.
        std::vector<uint32_t> semLog;
        if (const std::vector<uint32_t>& doLog = logados[chave]; !doLog.empty()) {
            const std::set<uint32_t> registrados(doLog.begin(), doLog.end());
            const std::set<uint32_t>& doDia = abertos[chave];
            for (const uint32_t coo : guardados)
                if (!registrados.contains(coo) && !doDia.contains(coo) && (semLog.empty() || semLog.back() != coo))
                    semLog.push_back(coo);
        }
        if (!semLog.empty())
            divergencias.push_back(Divergencia(true, Msg::COOsSemLog, nome, dataTexto, ListaCOOs(semLog),
                                               NomeArquivo(Catalogo::ControleCOO, data)));
        ConfereContadores(dia.contadores, contadoresDoLog[chave], nome, data, divergencias);
        if (!soDigitados.contains(ecf))
            ConfereFiliais(filiais, doDia, nome, data, divergencias);

        // The figures are held only where the COOs agree: a coupon missing, cut short or stored twice is already
        // told, and explains any figure. A reduction stored twice is told by the chain, and the day is held against
        // its first copy; a day reduced twice is held reduction by reduction.
        std::set<uint32_t> crzs;
        for (const CCFDadosMapaResumo* resumo : doDia)
            crzs.insert(resumo->GetCRZ());
        const bool repetido = std::adjacent_find(guardados.begin(), guardados.end()) != guardados.end();
        // The coupons of a printer that this system never drove are not in it, and its typed summaries are held
        // against none.
        const bool comparaResumo = !crzs.empty() && !soDigitados.contains(ecf) && !repetido && faltam.empty() &&
                                   sobram.empty() && interrompidos.empty() && semLog.empty();
        // A coupon that cannot be read whole from the day file that the check walked is a damage that its own record's
        // rules report; a day that cannot be read otherwise is refused with its files.
        if (!comFiguras) {
            std::vector<uint32_t> lidos;
            if (const std::optional<FigurasMovimento>* doArquivo = FigurasDoArquivo(ecf, data)) {
                if (!*doArquivo)
                    continue;
                figuras = **doArquivo;
            } else if (!LeDiaInteiro(dados, trava, ecf, data, lidos, figuras)) {
                return false;
            }
        }
        ConfereCupons(figuras, nome, data, divergencias);
        if (!comparaResumo)
            continue;
        if (crzs.size() > 1) {
            ConfereCadaReducao(dados, trava, ecf, data, doDia, abertos[chave], nome, divergencias);
            continue;
        }
        const bool cortado = std::ranges::any_of(
            abertos[chave], [&](uint32_t coo) { return !std::binary_search(guardados.begin(), guardados.end(), coo); });
        ConfereFiguras(FigurasDoResumo(*doDia.front()), figuras, cortado, nome, data, divergencias);
    }
    // The counters of the log from one operation to the next, once the days have told what they hold.
    for (const auto& [ecf, log] : logDoECF)
        ConfereLogEmCadeia(ComTrava(trava, [&] { return NomeECF(dados, ecf); }), log, resumosDoECF[ecf],
                           contadoresDoResumo, divergencias);
    return true;
}

void CCFConferenciaMovimento::ConfereOrdem(CCFBufferDados& dados, std::vector<DivergenciaMovimento>& divergencias,
                                           std::mutex* trava) const {
    // The last COO of the printer's days so far, and its day. After the printer's last COO it counts from 1 again,
    // which is no going back.
    uint32_t ecfAnterior = 0, ultimoAnterior = 0, diaDoUltimo = 0;
    for (const auto& [chave, dia] : m_dias) {
        const auto [ecf, data] = chave;
        if (ecf != ecfAnterior)
            ecfAnterior = ecf, ultimoAnterior = 0, diaDoUltimo = 0;
        if (dia.coos.empty())
            continue;
        const auto [primeiro, ultimo] = PrimeiroEUltimoCOO(dia.coos);
        if (ultimoAnterior != 0 && !ContadorPosterior(ContadorECF::COO, primeiro, ultimoAnterior))
            divergencias.push_back(Divergencia(true, Msg::COOAnteriorNoTempo,
                                               ComTrava(trava, [&] { return NomeECF(dados, ecf); }),
                                               Formata("%u", primeiro), FormataDataDMA(data, "/"),
                                               Formata("%u", ultimoAnterior), FormataDataDMA(diaDoUltimo, "/")));
        if (ultimoAnterior == 0 || ContadorPosterior(ContadorECF::COO, ultimo, ultimoAnterior))
            ultimoAnterior = ultimo, diaDoUltimo = data;
    }
}
