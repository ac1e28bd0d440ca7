/*
 * Reads what the fiscal files declare, such as coupons, invoices, daily summaries, buyers and
 * products, and words the failures of those reads. Functions that fail return false or null, and
 * the reason travels in the connection's last error, which later reads may replace; whatever must
 * survive is therefore copied first. ParaCadaCupom is the centre: it searches the coupons, reads
 * them in batches, hands them to the caller's visitor and gathers them for
 * CCFConferenciaMovimento. That check runs after the last batch, so a caller's result counts only
 * once the whole walk has returned true.
 */
#include "fiscal/paf/Leituras.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "base/dates/CFDataEx.h"
#include "base/text/Campos.h"
#include "base/text/Formata.h"
#include "base/text/LimpezaTexto.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/files/CFArqBase.h"
#include "data/files/Catalogo.h"
#include "data/records/CFDadosErro.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/CFDadosValorFormaPagamento.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/cupom/NumeroCOO.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/notafiscal/CFDadosNotaFiscal.h"
#include "data/records/notafiscal/ConsultaNotaFiscal.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"
#include "data/records/produto/LeituraProduto.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "fiscal/paf/ConferenciaMovimento.h"
#include "fiscal/paf/MsgPAF.h"
#include "rules/configuracao/MsgConfiguracao.h"

namespace {

// Bounds how many coupons are held in memory at once: 450 coupons are read as 200, 200 and 50.
constexpr size_t kCuponsPorLeitura = 200;

// A day that holds one COO twice would be declared with that sale twice. The printer is named by its serial number
// where it can be read.
bool FalhaCOORepetido(CCFBufferDados& dados, const _REG_CF_CUPOMPS& cupom) {
    // NomeECF reads the printer's record while the arguments are evaluated, so that read is over
    // before FalhaCom clears the last error and sets this message.
    return FalhaCom(
        dados, Msg::COORepetidoNoPeriodo,
        PreencheMensagem(LeTextoMensagem(Msg::COORepetidoNoPeriodo), Formata("%u", cupom.ulNumeroCOO),
                         NomeECF(dados, cupom.ulPonteiroEmissorECF), FormataDataDMA(cupom.ulDataMovimentacao, "/")));
}

// Only a filter that takes every coupon of the days it reaches can be held against what their printers counted. One
// that asks for some states alone, such as the sales that stand, is searched without them, so that the days are
// whole, and the coupons that it leaves out are not visited.
struct Conferencia {
    // When false, busca is the caller's filter untouched, situacoes stays 0, and nothing is held
    // against the printers.
    bool inteira = false;
    _REG_CF_FILTRO_CUPOMPS busca{};
    uint8_t situacoes = 0;  // those visited; 0: all

    // A state passes when it has no bit outside the mask: with situacoes 3, state 1 passes (1 & ~3
    // is 0) and state 4 does not.
    bool Visita(const _REG_CF_CUPOMPS& cupom) const { return situacoes == 0 || (cupom.cSituacao & ~situacoes) == 0; }
};

// Clears from a copy of the filter each criterion that still leaves printer days whole or that is
// dealt with apart, then looks for any byte left set. A criterion added to the filter structure
// thus counts as a restriction, and turns the check off, until it is cleared here as well.
Conferencia ConferenciaDo(const _REG_CF_FILTRO_CUPOMPS& filtro) {
    _REG_CF_FILTRO_CUPOMPS resto = filtro;
    resto.ulPonteiroFilial = resto.ulPonteiroEmissorECF = 0;
    resto.ulDataMovimentacaoInicial = resto.ulDataMovimentacaoFinal = 0;
    resto.ulDataEmissaoInicial = resto.ulDataEmissaoFinal = 0;
    resto.ucDesconsiderarUsuarioFiliais = 0;
    resto.cSituacao = resto.cTipoOrigem = 0;
    // No origin asked means all of them; a mask must hold every bit of kOrigensCupomFiscal, since
    // one with only part of them would make the coupons of the others look lost.
    const bool todasOrigens =
        filtro.cTipoOrigem == 0 || (filtro.cTipoOrigem & kOrigensCupomFiscal) == kOrigensCupomFiscal;
    const bool inteira = todasOrigens && std::all_of(reinterpret_cast<const uint8_t*>(&resto),
                                                     reinterpret_cast<const uint8_t*>(&resto) + sizeof resto,
                                                     [](uint8_t byte) { return byte == 0; });
    if (!inteira)
        return {.busca = filtro};
    Conferencia conferencia{.inteira = true, .busca = filtro, .situacoes = filtro.cSituacao};
    // The states move from the search to Visita: the other coupons are still read and counted, but
    // not handed to the caller.
    conferencia.busca.cSituacao = 0;
    return conferencia;
}

// The days of the filter's period, of the printer or branch that it names.
bool DefinePeriodo(CCFBufferDados& dados, const _REG_CF_FILTRO_CUPOMPS& filtro, CCFConferenciaMovimento& conferencia) {
    // Movement dates take precedence: if either one is set, the emission dates are not looked at.
    const bool porMovimento = filtro.ulDataMovimentacaoInicial != 0 || filtro.ulDataMovimentacaoFinal != 0;
    const uint32_t inicio = porMovimento ? filtro.ulDataMovimentacaoInicial : filtro.ulDataEmissaoInicial;
    const uint32_t fim = porMovimento ? filtro.ulDataMovimentacaoFinal : filtro.ulDataEmissaoFinal;
    // A period open at either end is not defined, which is no failure: only days that have
    // gathered coupons are then examined.
    if (inicio == 0 || fim == 0)
        return true;
    // An empty set means every printer to CCFConferenciaMovimento::DefinePeriodo, so it may reach
    // it only when the filter names neither printer nor branch.
    std::set<uint32_t> ecfs;
    if (filtro.ulPonteiroEmissorECF != 0) {
        ecfs.insert(filtro.ulPonteiroEmissorECF);
    } else if (filtro.ulPonteiroFilial != 0) {
        CCFArray<CCFDadosEmissorECF> emissores;
        if (!BuscaEmissoresDaFilial(dados, filtro.ulPonteiroFilial, &emissores))
            return false;
        for (const CCFDadosEmissorECF& emissor : emissores)
            ecfs.insert(emissor.GetPonteiroECF());
        // A branch without printers has no printer day to examine beyond its coupons.
        if (ecfs.empty())
            return true;
    }
    conferencia.DefinePeriodo(inicio, fim, std::move(ecfs));
    return true;
}

// Refuses the file with the first divergence that is a damage, its text becoming the last error.
// Those that are not, such as a COO left by a sale cut short, do not stop the file.
bool ConfereMovimento(CCFBufferDados& dados, const CCFConferenciaMovimento& conferencia) {
    std::vector<DivergenciaMovimento> divergencias;
    if (!conferencia.ConfereDias(dados, divergencias))
        return false;
    conferencia.ConfereOrdem(dados, divergencias);
    for (const DivergenciaMovimento& divergencia : divergencias)
        if (divergencia.dano)
            return FalhaCom(dados, divergencia.mensagem, divergencia.texto);
    return true;
}

// The parts of a coupon that what its printer counted is held by: its items, payments and payment forms.
constexpr uint32_t kPartesDaConferencia =
    LeituraCupom::Itens | LeituraCupom::Pagamentos | LeituraCupom::FormasPagamento;

// Serves messages only: the day's number follows the table's name, and nothing is opened here.
std::string ArquivoDoDia(uint32_t dia) {
    return std::string(Catalogo::CupomCupom.nome) + Formata("%u.DAT", dia);
}

// A batch of coupons that could not be read is refused with the first coupon of it that cannot be read whole, its
// printer, day and file. A road to the host that failed is left as it came.
bool FalhaLeituraCupons(CCFBufferDados& dados, std::span<const _REG_CF_POSICAO_CUPOMPS> lote, uint32_t partes,
                        HRESULT lido) {
    if (MensagemDaFalha(lido) == 0)
        return false;
    // Copied before the loop, because the single reads below may replace the last error that holds
    // the batch's reason.
    std::string motivo = dados.GetUltimoErro()->GetMensagemErro();
    if (motivo.empty())
        motivo = TextoDaFalha(lido);
    // Each coupon is read alone, first its header and then the parts asked for. The header gives
    // the printer and COO to name; if even that fails, the printer is told as "?" and only the day
    // and file of the position are known. A full batch costs at most 400 reads, and only after a
    // failure.
    for (size_t i = 0; i < lote.size(); ++i) {
        CCFArray<CCFDadosCupom> cabecalho, inteiro;
        if (const HRESULT hr = dados.LePonteirosCupomFiscal(lote.subspan(i, 1), &cabecalho, LeituraCupom::Cabecalho);
            Failed(hr) || cabecalho.size() != 1)
            return FalhaDeLeitura(
                dados, Failed(hr) ? hr : lido, Msg::CuponsIlegiveis, Msg::CuponsNaoLidos,
                {"?", FormataDataDMA(lote[i].ulDataPosicao, "/"), ArquivoDoDia(lote[i].ulDataPosicao), motivo});
        const HRESULT hr = dados.LePonteirosCupomFiscal(lote.subspan(i, 1), &inteiro, partes);
        if (Succeeded(hr))
            continue;
        const std::string doCupom = dados.GetUltimoErro()->GetMensagemErro();
        const _REG_CF_CUPOMPS& reg = cabecalho[0].GetDados();
        return FalhaDeLeitura(dados, hr, Msg::CuponsIlegiveis, Msg::CuponsNaoLidos,
                              {NomeECF(dados, reg.ulPonteiroEmissorECF), FormataDataDMA(reg.ulDataMovimentacao, "/"),
                               ArquivoDoDia(lote[i].ulDataPosicao),
                               Formata("o cupom de COO %u: %s", reg.ulNumeroCOO,
                                       (doCupom.empty() ? TextoDaFalha(hr) : doCupom).c_str())});
    }
    // Reached when each coupon could be read alone although the batch could not: the batch's own
    // failure is told, with the day of its first coupon. The batch must not be empty, which the
    // loop of ParaCadaCupom ensures.
    return FalhaDeLeitura(
        dados, lido, Msg::CuponsIlegiveis, Msg::CuponsNaoLidos,
        {"?", FormataDataDMA(lote.front().ulDataPosicao, "/"), ArquivoDoDia(lote.front().ulDataPosicao), motivo});
}

// A coupon that a file could not declare, told by `erro` without a word of why, is named with its printer, day and
// file. The number of a message without its text stays, for callers that test for it.
bool SemMotivoDito(CCFBufferDados& dados, const CCFDadosCupom& cupom, const CCFDadosErro& erro) {
    const NumeroMensagem codigo = erro.GetCodigoErro();
    // The reason is the text of the message number if there is one, else that of the failed
    // HRESULT, else a general phrase, so that the user is told something in each case.
    const std::string motivo = codigo != 0            ? LeTextoMensagem(codigo)
                               : Failed(erro.GetHr()) ? TextoDaFalha(erro.GetHr())
                                                      : std::string("um dado do cupom não pôde ser lido");
    const _REG_CF_CUPOMPS& reg = cupom.GetDados();
    return FalhaDeLeitura(
        dados, erro.GetHr(), codigo != 0 ? codigo : Msg::CupomNaoDeclarado,
        PreencheMensagem(LeTextoMensagem(Msg::CupomNaoDeclarado), Formata("%u", reg.ulNumeroCOO),
                         NomeECF(dados, reg.ulPonteiroEmissorECF), FormataDataDMA(reg.ulDataMovimentacao, "/"),
                         ArquivoDoDia(reg.ulDataPosicao), motivo));
}

// The registered customer wins over what was typed on the document, and of the typed entries only
// the first is used. With neither, LeComprador receives customer 0 and gives the buyer of an empty
// record instead of failing.
template <class Digitado>
bool LeCompradorDe(CCFBufferDados& dados, uint32_t cliente, const CCFArray<Digitado>& digitados, Comprador* comprador) {
    if (cliente != 0 || digitados.IsEmpty())
        return LeComprador(dados, cliente, comprador);
    *comprador = {digitados[0].GetNomeCliente(), SomenteNumeros(digitados[0].GetCpfCnpj())};
    return true;
}

}  // namespace

// Returns false in every case, so that callers can write "return FalhaCom(...)" or "condition ||
// FalhaCom(...)". The earlier error is cleared first, so nothing of it mixes with this one.
bool FalhaCom(CCFBufferDados& dados, NumeroMensagem mensagem) {
    CCFDadosErro& erro = *dados.GetUltimoErro();
    erro.Limpar();
    erro.SetAviso(mensagem, 0);
    erro.SetHr(Falha(mensagem));
    return false;
}

// The given text stands in for the message's own, while the number and the HRESULT still come from
// the message, so callers can go on testing for them.
bool FalhaCom(CCFBufferDados& dados, NumeroMensagem mensagem, std::string_view texto) {
    CCFDadosErro& erro = *dados.GetUltimoErro();
    erro.Limpar();
    erro.SetAvisoPersonalizado(texto, 0);
    erro.SetCodigoErro(mensagem);
    erro.SetHr(Falha(mensagem));
    return false;
}

// Keeps a failure of the execution apart from unreadable data: the first keeps its own HRESULT and
// message number and takes only the text from here, while the second becomes the message given. A
// caller can thus tell by the code which of the two happened.
bool FalhaDeLeitura(CCFBufferDados& dados, HRESULT causa, NumeroMensagem mensagem, std::string_view texto) {
    if (!EhFalhaDaExecucao(causa))
        return FalhaCom(dados, mensagem, texto);
    CCFDadosErro& erro = *dados.GetUltimoErro();
    erro.Limpar();
    erro.SetAvisoPersonalizado(texto, 0);
    erro.SetCodigoErro(MensagemDaFalha(causa));
    erro.SetHr(causa);
    return false;
}

// The cause chooses the text, but `dano` is passed on as the number in both cases: for a failure
// of the execution the overload above puts the cause's own number in its place.
bool FalhaDeLeitura(CCFBufferDados& dados, HRESULT causa, NumeroMensagem dano, NumeroMensagem daExecucao,
                    std::initializer_list<std::string> valores) {
    const NumeroMensagem texto = EhFalhaDaExecucao(causa) ? daExecucao : dano;
    return FalhaDeLeitura(dados, causa, dano,
                          PreencheMarcas(LeTextoMensagem(texto), {valores.begin(), valores.size()}));
}

// Reports the progress and, when Avanca answers false, leaves TrabalhoCancelado as the last error,
// so that a cancelled job ends by the same path as a failed one.
bool Prossegue(CCFBufferDados& dados, std::string_view etapa, uint64_t feitos, uint64_t total) {
    return dados.GetProgresso().Avanca(etapa, feitos, total) || FalhaCom(dados, Msg::TrabalhoCancelado);
}

// `semForma` chooses between an instalment without a payment form and one whose form was not
// found; both messages take the instalment, the invoice number and its series, in that order.
bool FalhaFormaDaParcela(CCFBufferDados& dados, const CCFDadosNotaFiscal& nota, uint8_t parcela, bool semForma) {
    const NumeroMensagem mensagem = semForma ? Msg::ParcelaSemFormaPagamento : Msg::FormaPagamentoDaNotaNaoEncontrada;
    return FalhaCom(dados, mensagem,
                    PreencheMensagem(LeTextoMensagem(mensagem), Formata("%u", parcela),
                                     Formata("%u", nota.GetNumeroNotaFiscal()), Apara(nota.GetSerieNotaFiscal())));
}

// A successful HRESULT is not enough, since the request may still have been refused. The refusal
// is asked of the connection and not of the result, so this belongs right after the call it
// judges.
bool FoiAtendida(CCFBufferDados& dados, HRESULT resultado) {
    return Succeeded(resultado) && !dados.FoiRecusada();
}

// The visitor returns false to refuse a coupon. It sees coupons before the printers' counts are
// checked, so whatever it collected must be dropped when this function returns false.
bool ParaCadaCupom(CCFBufferDados& dados, const _REG_CF_FILTRO_CUPOMPS& filtro, uint32_t partes,
                   const std::function<bool(const CCFDadosCupom&)>& visita) {
    const Conferencia confere = ConferenciaDo(filtro);
    CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS> lista;
    if (Failed(dados.BuscaPonteirosCupomFiscal(confere.busca, &lista)))
        return false;
    // A view into the list that `lista` owns, which must therefore outlive the loop.
    std::span<const _REG_CF_POSICAO_CUPOMPS> restantes = LeLista(lista, &_REG_CF_LISTA_POSICAO_CUPOMPS::pLista);
    std::set<std::pair<uint32_t, NumeroCOO>> numeros;  // by day
    CCFConferenciaMovimento conferencia;
    const uint64_t total = restantes.size();
    uint64_t visitados = 0;
    if (confere.inteira && !DefinePeriodo(dados, filtro, conferencia))
        return false;
    // A day searched by movement date is whole in the search, so its figures come from the coupons read here, with
    // the parts that they are held by; one searched by emission date may lack the coupons issued after midnight, and
    // is read again whole.
    const bool figurasDaBusca = confere.inteira && filtro.ulDataEmissaoInicial == 0 && filtro.ulDataEmissaoFinal == 0;
    if (figurasDaBusca)
        partes |= kPartesDaConferencia;
    else if (confere.inteira)
        conferencia.DefineBuscaPorEmissao();
    // Records the number as well as testing it, so it must run exactly once for each coupon. A
    // coupon for which NumeroCOODe gives no number is never a repetition, and the same COO on two
    // different days is none either.
    const auto repete = [&](const CCFDadosCupom& cupom) {
        const _REG_CF_CUPOMPS& reg = cupom.GetDados();
        const auto numero = NumeroCOODe(reg.cTipoOrigem, reg.ulPonteiroEmissorECF, reg.ulNumeroCOO);
        return numero && !numeros.emplace(reg.ulDataMovimentacao, *numero).second;
    };
    // A coupon that its file could declare, and could not, without a word of why: the rest are still gathered, so that
    // what their printers counted, which may explain it, is told before it.
    std::optional<std::pair<CCFDadosCupom, CCFDadosErro>> semDeclaracao;
    while (!restantes.empty()) {
        const auto lote = restantes.first(std::min(restantes.size(), kCuponsPorLeitura));
        restantes = restantes.subspan(lote.size());
        CCFArray<CCFDadosCupom> cupons;
        if (const HRESULT lido = dados.LePonteirosCupomFiscal(lote, &cupons, partes); Failed(lido))
            return FalhaLeituraCupons(dados, lote, partes, lido);
        // Fewer coupons than positions would mean a sale silently absent from the file, so the
        // file is refused.
        if (cupons.size() != lote.size())
            return FalhaCom(dados, Msg::ArquivoFiscalNaoGerado);
        for (const CCFDadosCupom& cupom : cupons) {
            // The count passed is of coupons already finished: 0 at the first one.
            if (!Prossegue(dados, "Cupons", visitados++, total))
                return false;
            if (repete(cupom))
                return FalhaCOORepetido(dados, cupom.GetDados());
            // The coupon is gathered before the state test below, so that those the caller did not
            // ask for still count towards their printer's day.
            if (figurasDaBusca)
                conferencia.Adiciona(cupom);
            else if (confere.inteira)
                conferencia.AdicionaCupom(cupom.GetDados().ulPonteiroEmissorECF, cupom.GetDados().ulDataMovimentacao,
                                          cupom.GetDados().cTipoOrigem, cupom.GetDados().ulNumeroCOO,
                                          cupom.GetDados().ulNumeroCCF, cupom.GetDados().ulNumeroGNF,
                                          cupom.GetDados().ulPonteiroFilial);
            // Goes past this line only when the visitor has just refused a coupon. After one
            // refusal without words the visitor is not called again, but the remaining coupons are
            // still read and gathered.
            if (semDeclaracao || !confere.Visita(cupom.GetDados()) || visita(cupom))
                continue;
            const CCFDadosErro& erro = *dados.GetUltimoErro();
            // A refusal that already says why ends the walk at once.
            if (!erro.GetMensagemErro().empty())
                return false;
            // With no check against the printers to come, nothing later could explain the refusal,
            // so it is told now.
            if (!confere.inteira)
                return SemMotivoDito(dados, cupom, erro);
            // Both are copied: the coupon dies with its batch, and later reads may replace the
            // last error.
            semDeclaracao.emplace(cupom, erro);
        }
    }
    // The check comes before the refusal kept above, since a divergence found in the movement is
    // the more useful explanation.
    if (confere.inteira && !ConfereMovimento(dados, conferencia))
        return false;
    return !semDeclaracao || SemMotivoDito(dados, semDeclaracao->first, semDeclaracao->second);
}

// Reads the whole period at once, and day by day only after a failure, to find the day to blame.
// With `trava` given, the lock is held until the return, that search included, so the caller must
// not already hold it: std::mutex cannot be locked twice by one thread.
bool BuscaMapasResumo(CCFBufferDados& dados, const _REG_CF_FILTRO_MAPA_RESUMOPS& filtro,
                      CCFArray<CCFDadosMapaResumo>* mapas, std::mutex* trava) {
    // The connection and its last error are shared by the threads that hold the lock: the read, what it left as the
    // last error and what this tells of it are all done under it.
    std::unique_lock<std::mutex> travado;
    if (trava != nullptr)
        travado = std::unique_lock(*trava);
    const auto busca = [&](const _REG_CF_FILTRO_MAPA_RESUMOPS& qual, CCFArray<CCFDadosMapaResumo>* lidos) {
        return dados.BuscaMapaResumo(qual, lidos);
    };
    const HRESULT hr = busca(filtro, mapas);
    if (Succeeded(hr))
        return !dados.FoiRecusada();
    // A day whose files cannot be read, such as one whose totalisers are gone, is named with them. A failure of the
    // road to the host, or one that no single day gives, is left as it came.
    if (MensagemDaFalha(hr) == 0)
        return false;
    // The daily reads below may replace this error; it is put back when no single day fails.
    const CCFDadosErro doPeriodo = *dados.GetUltimoErro();
    // Caps the search, since a very wide period would otherwise cost one read for each of its
    // days.
    constexpr int kDiasProcurados = 3700;
    CCFDataEx dia(filtro.ulDataInicial);
    for (int i = 0; i < kDiasProcurados && dia.EhDataValida() && dia.GetData() <= filtro.ulDataFinal;
         ++i, dia.SomaDias(1)) {
        // The other criteria stay as they were and only the dates shrink to one day, so the read
        // that failed is repeated in small.
        _REG_CF_FILTRO_MAPA_RESUMOPS doDia = filtro;
        doDia.ulDataInicial = doDia.ulDataFinal = dia.GetData();
        CCFArray<CCFDadosMapaResumo> lidos;
        const HRESULT falhou = busca(doDia, &lidos);
        if (Succeeded(falhou))
            continue;
        // This day's failure is of the kind that names no data, so the search stops and the error
        // of this read stays.
        if (MensagemDaFalha(falhou) == 0)
            return false;
        const std::string texto = dados.GetUltimoErro()->GetMensagemErro();
        const std::string arquivos = std::string(Catalogo::MapaResumo.nome) + Formata("%u.DAT, ", dia.GetData()) +
                                     std::string(Catalogo::MapaResumoTotalizador.nome) +
                                     Formata("%u.DAT", dia.GetData());
        return FalhaDeLeitura(
            dados, falhou, Msg::MapaResumoIlegivel, Msg::MapasResumoNaoLidos,
            {FormataDataDMA(dia.GetData(), "/"), arquivos, texto.empty() ? TextoDaFalha(falhou) : texto});
    }
    *dados.GetUltimoErro() = doPeriodo;
    return false;
}

// Falls back to the printer's key in decimal when its record cannot be read or has no serial
// number, so a message always has a name for it. The read uses the same connection, so call it
// before setting the error that it helps to word.
std::string NomeECF(CCFBufferDados& dados, uint32_t ecf) {
    CCFDadosEmissorECF emissor;
    if (Succeeded(dados.LeBufferEmissorECF(ecf, &emissor, LeituraCadastro::Cabecalho)) &&
        !emissor.GetNumeroSerial().empty())
        return emissor.GetNumeroSerial();
    return Formata("%u", ecf);
}

// Branch 0 stands for none given, and is refused here with its own message.
bool FilialInformada(CCFBufferDados& dados, uint32_t filial) {
    return filial != 0 || FalhaCom(dados, Msg::FilialNaoInformada);
}

// The branch is tested first, so with 0 no read is tried and the last error says that none was
// given.
bool LeFilialDoArquivo(CCFBufferDados& dados, uint32_t filial, CCFDadosFilial* dadosFilial) {
    return FilialInformada(dados, filial) && Succeeded(dados.LeBufferFilial(filial, dadosFilial));
}

// The search filter carries no state, so invoices that are not Normal are dropped here. `notas` is
// emptied only after the search succeeds: on failure it keeps what the caller had in it.
bool BuscaNotasNormais(CCFBufferDados& dados, uint32_t filial, Periodo periodo, CCFArray<CCFDadosNotaFiscal>* notas) {
    const _REG_CF_FILTRO_NOTA_FISCALPS filtro{
        .ulPonteiroFilial = filial, .ulDataInicial = periodo.inicio, .ulDataFinal = periodo.fim};
    CCFArray<CCFDadosNotaFiscal> todas;
    if (!FoiAtendida(dados, dados.BuscaListaNotaFiscal(&filtro, &todas)))
        return false;
    notas->RemoveAll();
    for (CCFDadosNotaFiscal& nota : todas) {
        if (nota.GetDados().ucSituacao == SituacaoNotaFiscal::Normal)
            notas->Adiciona(std::move(nota));
    }
    return true;
}

// On a failure that came without words, the same coupons are read again one by one through
// ParaCadaCupom, only for the message that it leaves; the payments read so far are not completed
// by it.
bool BuscaValoresPagos(CCFBufferDados& dados, uint32_t filial, Periodo periodo, uint8_t origens,
                       CCFArray<CCFDadosValorFormaPagamento>* valores) {
    valores->RemoveAll();
    const HRESULT hr = dados.BuscaListaValorFormaPagamento({.ulDataInicial = periodo.inicio,
                                                            .ulDataFinal = periodo.fim,
                                                            .ulPonteiroFilial = filial,
                                                            .cTipoOrigem = origens,
                                                            .cMeiosPagto = 1},
                                                           valores);
    // Success, or a failure that already has its text, is returned as it came.
    if (Succeeded(hr) || !dados.GetUltimoErro()->GetMensagemErro().empty())
        return Succeeded(hr);
    // Which coupon's payments could not be read, of which printer, day and file, is told by reading them as every file
    // reads its coupons.
    const CCFDadosErro falha = *dados.GetUltimoErro();
    // The visitor accepts every coupon, so false comes from the walk itself: a read, a
    // cancellation, a repeated COO or, when `origens` covers all the coupon origins, the check
    // against the printers.
    if (!ParaCadaCupom(dados,
                       {.ulDataMovimentacaoInicial = periodo.inicio,
                        .ulDataMovimentacaoFinal = periodo.fim,
                        .ulPonteiroFilial = filial,
                        .cTipoOrigem = origens},
                       LeituraCupom::Pagamentos | LeituraCupom::FormasPagamento | LeituraCupom::IndicesParcela,
                       [](const CCFDadosCupom&) { return true; }))
        return false;
    *dados.GetUltimoErro() = falha;
    // The second reading found no coupon to blame, so the message can name only the period and the
    // original failure.
    return FalhaDeLeitura(dados, hr, Msg::ArquivoFiscalNaoGerado,
                          Formata("Os pagamentos dos cupons de %s a %s não puderam ser lidos: %s",
                                  FormataDataDMA(periodo.inicio, "/").c_str(), FormataDataDMA(periodo.fim, "/").c_str(),
                                  TextoDaFalha(hr).c_str()));
}

// Only the printers' headers are read, which is enough for their keys. The array is emptied first,
// so after a failure nothing of an earlier search is left in it.
bool BuscaEmissoresDaFilial(CCFBufferDados& dados, uint32_t filial, CCFArray<CCFDadosEmissorECF>* emissores) {
    emissores->RemoveAll();
    return Succeeded(dados.BuscaEmissorECF({.ulPonteiroFilial = filial}, emissores, LeituraCadastro::Cabecalho));
}

bool LeComprador(CCFBufferDados& dados, const CCFDadosCupom& cupom, Comprador* comprador) {
    return LeCompradorDe(dados, cupom.GetPonteiroCliente(), cupom.GetRefListaCliente(), comprador);
}

bool LeComprador(CCFBufferDados& dados, const CCFDadosPVDAV& dav, Comprador* comprador) {
    return LeCompradorDe(dados, dav.GetPonteiroCliente(), dav.GetRefListaDadosCliente(), comprador);
}

// Customer 0 is not read and is no failure: the buyer comes from a record just constructed. The
// tax number is reduced to its digits, as it is for typed buyers, so both sources give the same
// form.
bool LeComprador(CCFBufferDados& dados, uint32_t cliente, Comprador* comprador) {
    CCFDadosCliente cadastro;
    if (cliente != 0 && Failed(dados.LeBufferCliente(cliente, &cadastro)))
        return false;
    *comprador = {cadastro.GetNome(), SomenteNumeros(cadastro.GetCnpjCpf())};
    return true;
}

// Takes over products already read, so that Le need not read them one at a time. The index holds
// positions in m_guardados and is rebuilt with it; room is reserved for 21% more entries than
// products, 1210 for 1000. Products already described in m_produtos stay as they are.
void CCFProdutosFiscais::Guarda(CCFArray<CCFDadosProdutoServico>&& produtos) {
    m_guardados = std::move(produtos);
    m_indiceGuardados.clear();
    m_indiceGuardados.reserve(m_guardados.size() * 121 / 100);
    for (size_t i = 0; i < m_guardados.size(); ++i)
        m_indiceGuardados.emplace(m_guardados[i].GetDados().ulPonteiroProdutoServicoChave, i);
}

// The pointer leads into m_guardados, so it holds only until the next Guarda.
const CCFDadosProdutoServico* CCFProdutosFiscais::Guardado(uint32_t chave) const {
    const auto guardado = m_indiceGuardados.find(chave);
    return guardado == m_indiceGuardados.end() ? nullptr : &m_guardados[guardado->second];
}

// Looks first among the products already described, then among those kept by Guarda, and only then
// reads the record. A failure gives null and is not remembered, so the next call for that key
// tries again.
const ProdutoFiscal* CCFProdutosFiscais::Le(uint32_t chave) {
    if (const auto lido = m_produtos.find(chave); lido != m_produtos.end())
        return &lido->second;
    if (const CCFDadosProdutoServico* guardado = Guardado(chave))
        return Descreve(*guardado);
    CCFDadosProdutoServico produto;
    if (Failed(m_dados.LeBufferProdutoServico(chave, &produto, LeituraProduto::Cabecalho)))
        return nullptr;
    return Descreve(produto);
}

// The unit is read before anything is stored, so a product whose unit cannot be read leaves no
// half-filled entry in m_produtos.
const ProdutoFiscal* CCFProdutosFiscais::Descreve(const CCFDadosProdutoServico& produto) {
    const _REG_CF_PRODUTO_SERVICOPS& reg = produto.GetDados();
    CCFDadosUnidadeMedida unidade;
    if (Failed(m_dados.LeBufferUnidadeMedida(reg.ulPonteiroUnidadeMedida, &unidade)))
        return nullptr;
    // Stored under the key in the product's own record, and the address returned is that of the
    // stored entry. The code is asked for the date m_data, which is not part of the key, so the
    // entries hold for that date alone.
    return &(m_produtos[reg.ulPonteiroProdutoServicoChave] = {
                 .codigo = produto.GetCodigoProdutoServicoTalvo(&m_dados, m_data),
                 .nome = produto.GetNomeProdutoServico(),
                 .nomeSemGrade = produto.GetNomeProdutoServicoSemGrade(),
                 .unidade = unidade.GetCodigo(),
                 .decimaisQuantidade = unidade.GetDados().cCasasDecimais,
                 .decimaisValor = reg.cCasasDecimaisValorUnitario,
                 .indicadorIAT = reg.cIndicadorIAT,
                 .indicadorPPT = reg.cIndicadorPPT,
             });
}
