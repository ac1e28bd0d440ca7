/*
 * Prints what is not a sales coupon: card receipts, management reports, promissory notes, cash
 * supplies and withdrawals, and cheques. Card text goes either to a linked receipt or into a
 * management report, and emRelatorio carries that choice down to ImprimeTextoTEF.
 * AbrirComprovanteCredito or AbrirRelatorioGerencial has to come before the text, and the matching
 * closing method after it. ImprimirRelatorioGerencial does the three steps in one call for text
 * that is ready beforehand. Opening a document or moving cash also writes a log entry through
 * GravaLogOperacao.
 */
#include "base/Codigos.h"
#include "base/money/Moeda.h"
#include "base/text/CampoTexto.h"
#include "base/text/Campos.h"
#include "base/text/Formata.h"
#include "base/text/Texto.h"
#include "data/records/cadastro/CFDadosMensagem.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/mestre/LeituraMestre.h"
#include "rules/cupom/MsgRegrasCupom.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/devices/ecf/MsgAcessoECF.h"
#include "ui/devices/ecf/ProgramacaoECF.h"
#include "ui/sale/util/Extenso.h"

namespace {

constexpr std::string_view kLinhaEmBranco = "         \n";
constexpr int kLinhasPorEnvio = 5;
constexpr uint16_t kMargemComprovante = 2;
constexpr uint16_t kLinhasEntreVias = 5;

// The copies that the TEF manager asks for.
enum Via : uint8_t { ViaCliente = 1, ViaEstabelecimento = 2, AmbasVias = 3 };

// A value that was not informed counts as a request for both copies. With 2, the customer's copy
// is refused and the establishment's is accepted.
bool PedeVia(const CCFDadosCupomTEF& tef, Via via) {
    const uint8_t vias = tef.GetViasComprovante();
    return vias == via || vias == AmbasVias || vias == kViasComprovanteNaoInformadas;
}

// The reduced coupon comes before the customer's own copy, and the single copy stands in for
// whichever own list is empty. The result is a reference, so tef must outlive its use.
const CCFArray<std::string>& TextoDaVia(const CCFDadosCupomTEF& tef, Via via) {
    if (via == ViaCliente && tef.GetQuantidadeCupomReduzido() != 0)
        return tef.GetRefListaCupomReduzido();
    const auto& propria = via == ViaCliente ? tef.GetRefListaViaCliente() : tef.GetRefListaViaEstabelecimento();
    return propria.IsEmpty() ? tef.GetRefListaViaUnica() : propria;
}

std::string TextoPromissoria(const CCFDadosCupom& cupom, const REG_PXPRINT_CUPOM_FISCAL& comprador, uint32_t vencimento,
                             CURRENCY valor, std::string_view mensagem) {
    // The number is padded with zeros to six digits: 123 prints as 000123.
    std::string texto = Formata("\nCOO do Cupom Fiscal:         %06u", cupom.GetNumeroCOO());
    texto += "\nData de Emissão:             " + FormataDataDMA(cupom.GetDataEmissao(), "/");
    texto += "\nData de Vencimento:          " + FormataDataDMA(vencimento, "/");
    texto += "\nValor a pagar:            R$ " + FormataValorDecimais(valor, 2) + "\n";
    texto += Formata("\n(%s)\n\n%s\n\n", ValorPorExtenso(valor), mensagem);
    texto += "\nAssinatura: ________________________________";
    texto += "\nNome:     " + LeCampo(comprador.szNomeCliente);
    // The code line appears only when the coupon points to a registered customer; the other buyer
    // lines are printed even if their fields are empty.
    if (cupom.GetPonteiroCliente() != 0)
        texto += "\nCódigo:   " + LeCampo(comprador.szCodigoCliente);
    texto += "\nCPF/CNPJ: " + LeCampo(comprador.szCpfCnpjCliente);
    return texto + "\nEndereço: " + LeCampo(comprador.szEnderecoCliente);
}

}  // namespace

// Overwrites the whole of reg, so a field that this method does not fill must be set after the
// call, as AbrirComprovanteCredito does with the payment sequence.
bool CCFAcessoECF::MontaComprovante(const CCFDadosCupom& cupom, const CCFDadosCupomFormaPagamento& pagamento,
                                    REG_PXPRINT_COMPROVANTE_NAO_FISCAL& reg) {
    REG_PXPRINT_CUPOM_FISCAL comprador;
    CCFDadosFormaPagto forma;
    if (!SetDadosToRegCupomFiscal(cupom, &comprador) ||
        Failed(GetConexoes()->LeBufferFormaPagto(pagamento.GetPonteiroFormaPagamento(), &forma)))
        return false;
    reg = {.vValor = pagamento.GetVlrPago(),
           .ulCOO = cupom.GetNumeroCOO(),
           .usQuantidadeParcelas = static_cast<uint16_t>(pagamento.GetQuantidadeIndiceParcela())};
    GravaCampo(reg.szNomeFormaPagamento, GetNomeNaImpressora(forma));
    CopiaCampo(reg.szCpfCnpjCliente, comprador.szCpfCnpjCliente);
    CopiaCampo(reg.szNomeCliente, comprador.szNomeCliente);
    CopiaCampo(reg.szEnderecoCliente, comprador.szEnderecoCliente);
    return true;
}

// False has two forms. If the printer's list cannot be read, the printer error is set; if the
// payment form is missing from the list or not linked, the last error has just been cleared and
// holds no message.
bool CCFAcessoECF::VerificaFormaVinculada(std::string_view nome) {
    REG_PXPRINT_LISTA_FORMA_PAGAMENTO formas;
    if (!m_impressora.VerificarFormasPagamentoMFD(&formas))
        return SetErroImpressora();
    GetConexoes()->GetUltimoErro()->Limpar();
    // The printer's list is searched by the shortened name, so the name from the payment form must
    // go through the same cut before it is compared.
    const auto forma =
        std::ranges::find(formas, CortaNomeFormaPagamento(nome), [](const auto& reg) { return LeCampo(reg.szNome); });
    return forma != formas.end() && forma->cVinculado;
}

// Without both a coupon and a payment, the receipt is opened with a blank record and no payment
// form is checked.
bool CCFAcessoECF::AbrirComprovanteCredito(const CCFDadosCupom* cupom, const CCFDadosCupomFormaPagamento* pagamento) {
    if (!VerificaPapel(/*recusarPoucoPapel=*/false))
        return false;
    REG_PXPRINT_COMPROVANTE_NAO_FISCAL reg{};
    if (cupom && pagamento) {
        if (!MontaComprovante(*cupom, *pagamento, reg) || !VerificaFormaVinculada(VeCampo(reg.szNomeFormaPagamento)))
            return false;
        reg.ulSequenciaPagamento = pagamento->GetSequenciaFormaPagto();
    }
    REG_CF_DATAS_ECF datas;
    // The dates are read before the receipt is opened and then passed to the log, so the entry
    // carries the moment before printing while its counters are read afterwards. The log comes
    // last, so a receipt that did not open leaves no entry.
    return DataMovimentacao(&datas, /*forcar=*/true) &&
           Impressora(m_impressora.AbrirComprovanteNaoFiscalVinculado(reg, {})) &&
           GravaLogOperacao(TipoOperacao::ComprovanteCredito, datas);
}

// Writes no log entry, since the opening has already written the one for this receipt.
bool CCFAcessoECF::FecharComprovanteCredito(const CCFDadosCupom* cupom, const CCFDadosCupomFormaPagamento* pagamento) {
    REG_PXPRINT_COMPROVANTE_NAO_FISCAL reg{};
    if (cupom && pagamento && !MontaComprovante(*cupom, *pagamento, reg))
        return false;
    return Impressora(m_impressora.FecharComprovanteNaoFiscalVinculado(reg, {}));
}

// Neither opens nor closes the document, which must already be open in the mode that emRelatorio
// names. With both copies the paper gets 2 blank lines, the customer's copy, 5 blank lines, the
// establishment's copy and 2 more blank lines.
bool CCFAcessoECF::EmitirComprovanteTEF(const CCFDadosCupomTEF* tef, bool emRelatorio, bool viaCliente,
                                        bool viaEstabelecimento) {
    // A report takes text without complaint from a printer that has stopped printing.
    const auto imprimindo = [&] {
        // On a linked receipt this is true without asking the printer; only the report mode checks
        // power and paper.
        return !emRelatorio || Impressora(m_impressora.VerificarImpressoraLigada() && m_impressora.VerificaFimPapel());
    };
    const auto pula = [&](uint16_t linhas) { return ImprimeLinhaBrancoComprovanteVinculado(linhas, emRelatorio); };
    const auto imprime = [&](Via via) {
        // A copy that was not asked for counts as printed. The check before the text avoids
        // sending it to a stopped printer, and the one after it catches a stop on the way.
        return !PedeVia(*tef, via) ||
               (imprimindo() && ImprimeComprovanteTEF(TextoDaVia(*tef, via), emRelatorio) && imprimindo());
    };
    if (!pula(kMargemComprovante) || (viaCliente && !imprime(ViaCliente)))
        return false;
    // The gap depends on the caller's two flags, not on which copies the TEF data asks for.
    if (viaCliente && viaEstabelecimento && !pula(kLinhasEntreVias))
        return false;
    if (viaEstabelecimento && !imprime(ViaEstabelecimento))
        return false;
    // The closing margin can also be accepted by a stopped printer in report mode, hence one more
    // check before success is reported.
    return pula(kMargemComprovante) && imprimindo();
}

bool CCFAcessoECF::ImprimeTextoTEF(std::string_view texto, bool emRelatorio) {
    return Impressora(emRelatorio ? m_impressora.UsaRelatorioGerencial(
                                        texto, GetIndiceRelatorioGerencial(CFTipoRelatorioGerencial::TEF))
                                  : m_impressora.UsaComprovanteNaoFiscalVinculadoTEF(texto));
}

// The first line goes alone, the others in fives.
bool CCFAcessoECF::ImprimeComprovanteTEF(const CCFArray<std::string>& linhas, bool emRelatorio) {
    std::string bloco;
    for (int64_t i = 0; i < linhas.GetSize(); ++i) {
        // Double quotes are taken out of the text. On a linked receipt an empty line is sent as a
        // space and a line break.
        bloco += RemoveCaracteres(linhas[i], "\"") + (emRelatorio ? "\n" : " \n");
        const bool envia = i % kLinhasPorEnvio == 0 || i == linhas.GetSize() - 1;
        // The exchange empties the block as it is handed over, so the next send starts clean.
        if (envia && !ImprimeTextoTEF(std::exchange(bloco, {}), emRelatorio))
            return false;
    }
    return true;
}

bool CCFAcessoECF::ImprimeLinhaBrancoComprovanteVinculado(uint16_t quantidade, bool emRelatorio) {
    for (uint16_t i = 0; i < quantidade; ++i) {
        if (!ImprimeTextoTEF(kLinhaEmBranco, emRelatorio))
            return false;
    }
    return true;
}

// 0, the printer's plain report, when it has none for that kind.
uint16_t CCFAcessoECF::GetIndiceRelatorioGerencial(CFTipoRelatorioGerencial tipo) {
    if (tipo == CFTipoRelatorioGerencial::Nenhum)
        return 0;
    REG_PXPRINT_LISTA_RELATORIO_GERENCIAL relatorios;
    // One reading of the printer's list fills the cache for all the kinds in it. A kind that is
    // not there stays out of the cache, so the printer is asked again at the next call. A failed
    // reading also ends in 0 and raises no error here.
    if (!m_indicesRelatorio.contains(tipo) && m_impressora.VerificaRelatoriosGerenciais(&relatorios)) {
        for (const REG_PXPRINT_RELATORIO_GERENCIAL& relatorio : relatorios)
            m_indicesRelatorio[GetTipoRelatorioGerencial(VeCampo(relatorio.szNome))] = relatorio.usNumero;
    }
    const auto indice = m_indicesRelatorio.find(tipo);
    return indice == m_indicesRelatorio.end() ? 0 : indice->second;
}

bool CCFAcessoECF::AbrirRelatorioGerencial(uint16_t operacao, CFTipoRelatorioGerencial tipo) {
    // A card's receipt must be printed while there is any paper at all.
    REG_CF_DATAS_ECF datas;
    if (!VerificaPapel(operacao != TipoOperacao::RelatorioTEF) || !DataMovimentacao(&datas, /*forcar=*/true))
        return false;
    const uint16_t indice = GetIndiceRelatorioGerencial(tipo);
    // The blank line is part of opening: the entry is logged only if the printer has accepted both
    // the report and this first text.
    return Impressora(m_impressora.AbrirRelatorioGerencial(indice) &&
                      m_impressora.UsaRelatorioGerencial(kLinhaEmBranco, indice)) &&
           GravaLogOperacao(operacao, datas);
}

bool CCFAcessoECF::FecharRelatorioGerencial() {
    return Impressora(m_impressora.FecharRelatorioGerencial());
}

// With no lines, the report is still opened, logged and closed.
bool CCFAcessoECF::ImprimirRelatorioGerencial(std::span<const std::string> linhas, uint16_t operacao,
                                              CFTipoRelatorioGerencial tipo) {
    if (!AbrirRelatorioGerencial(operacao, tipo))
        return false;
    // The same lookup as in the opening, so that the text goes to the report that was opened.
    const uint16_t indice = GetIndiceRelatorioGerencial(tipo);
    for (const std::string& linha : linhas) {
        if (!m_impressora.UsaRelatorioGerencial(linha, indice))
            return SetErroImpressora();
    }
    return FecharRelatorioGerencial();
}

// Does not report failure: an unreadable record, a missing pointer or an empty text all lead to
// the fixed sentence at the end.
std::string CCFAcessoECF::GetMensagemNotaPromissoria() {
    CCFDadosMestre mestre;
    CCFDadosMensagem mensagem;
    if (Succeeded(GetConexoes()->LeBufferMestre(&mestre)) && mestre.GetPonteiroMensagemNotaPromissoria() != 0 &&
        Succeeded(GetConexoes()->LeMensagem(mestre.GetPonteiroMensagemNotaPromissoria(), &mensagem)) &&
        !mensagem.GetTextoMensagem().empty())
        return mensagem.GetTextoMensagem();
    return "Reconheço o valor destacado acima e efetuarei o pagamento conforme vencimento acordado.";
}

bool CCFAcessoECF::EmitirGerencialPromissorias(const CCFDadosCupom* cupom) {
    REG_PXPRINT_CUPOM_FISCAL comprador;
    if (!SetDadosToRegCupomFiscal(*cupom, &comprador))
        return false;
    // A note needs a name and a CPF or CNPJ. Without them there is nothing to issue, which is a
    // success and does not stop the sale.
    if (VeCampo(comprador.szNomeCliente).empty() || VeCampo(comprador.szCpfCnpjCliente).empty())
        return true;

    // All are made before the first is printed, so that bad data prints none. A form that cannot be read is one that
    // is not known to issue notes: only its own are left out.
    Linhas notas;
    for (const CCFDadosCupomPagamento& pagamento : cupom->GetRefListaPagamento()) {
        for (const CCFDadosCupomFormaPagamento& pago : pagamento.GetRefListaFormaPagamento()) {
            CCFDadosFormaPagto forma;
            if (Failed(GetConexoes()->LeBufferFormaPagto(pago.GetPonteiroFormaPagamento(), &forma)) ||
                !forma.GetEmitirCNFVinculado())
                continue;
            for (const CCFDadosCupomIndiceParcelaPagto& parte : pago.GetRefListaIndiceParcela()) {
                // The index starts at zero: with 3 instalments, 0 to 2 are valid and 3 stops the
                // whole method before anything is printed.
                if (parte.GetIndiceParcela() >= pagamento.GetQuantidadeParcela())
                    return SetAviso(Msg::ParcelaInexistente);
                // The due date is that of the instalment, but the amount is the part this payment
                // form covers. If an instalment of 100 is split into 60 by a form that issues
                // notes and 40 by one that does not, there is one note, of 60.
                notas.push_back(TextoPromissoria(*cupom, comprador,
                                                 pagamento.GetRefParcela(parte.GetIndiceParcela()).GetDataVencimento(),
                                                 parte.GetVlrRecebidoParcela(), GetMensagemNotaPromissoria()));
            }
        }
    }
    // Each note is a report of its own, opened, logged and closed. The first failure ends the run,
    // and the notes before it stay printed. With no notes the result is true.
    return std::ranges::all_of(notas, [&](const std::string& nota) {
        return ImprimirRelatorioGerencial({&nota, 1}, TipoOperacao::RelatorioPromissoria,
                                          CFTipoRelatorioGerencial::Promissoria);
    });
}

// An open coupon is looked for first: its items have moved the grand total, which would pass for a divergence.
bool CCFAcessoECF::EfetuaSuprimento(CURRENCY valor) {
    if (ExisteCupomFiscalAberto())
        return SetAviso(Msg::CupomAbertoNoSuprimento);
    // The log comes after the cash movement and reads the printer again, so its counters include
    // the movement. Suprimento also renews the grand total in the registry.
    return AplicarConsistenciaAberturaDia(/*vaiAbrirDia=*/false) && VerificaPapel(/*recusarPoucoPapel=*/false) &&
           Impressora(m_impressora.EfetuaSuprimento(valor, "Dinheiro", GetInformacoesMD5(nullptr))) &&
           GravaLogOperacao(TipoOperacao::Suprimento);
}

bool CCFAcessoECF::EfetuaSangria(CURRENCY valor) {
    if (ExisteCupomFiscalAberto())
        return SetAviso(Msg::CupomAbertoNaSangria);
    // The same chain as EfetuaSuprimento, where each step runs only if the one before it
    // succeeded: a printer that refuses the withdrawal leaves no log entry.
    return AplicarConsistenciaAberturaDia(/*vaiAbrirDia=*/false) && VerificaPapel(/*recusarPoucoPapel=*/false) &&
           Impressora(m_impressora.EfetuaSangria(valor, GetInformacoesMD5(nullptr))) &&
           GravaLogOperacao(TipoOperacao::Sangria);
}

// The city is the branch's, while the other fields come from the cheque. No log entry is written.
bool CCFAcessoECF::ImprimeCheque(const CCFDadosCupomCheque* cheque) {
    REG_PXPRINT_DADOS_CHEQUE reg{.vValor = cheque->GetVlrRecebido(), .ulData = cheque->GetDataEmissao()};
    GravaCampo(reg.szCodigoBanco, cheque->GetCodigoBanco());
    GravaCampo(reg.szCidade, m_filial.GetCidade());
    GravaCampo(reg.szFavorecido, cheque->GetNomeFavorecido());
    GravaCampo(reg.szMensagem, cheque->GetMensagem());
    return Impressora(m_impressora.ImprimeCheque(&reg));
}

bool CCFAcessoECF::ImprimeParametrizacao() {
    CCFDadosMestreFilial atual;
    // The branch record is read again instead of using m_filial, so the profile printed is the one
    // stored at this moment.
    if (Failed(GetConexoes()->LeMestreFilial(m_emissor.GetPonteiroFilial(), &atual, LeituraMestreFilial::Basica)))
        return false;
    // Each element is sent to the printer as one text, so the long paragraph goes in a single call
    // with its own line breaks.
    const Linhas textos{
        "--- Parâmetros de configuração do PAF-ECF ---\r\n",
        "\r\n"
        "Todas as parametrizações relacionadas neste\r\n"
        "relatório são de configuração inacessível ao\r\n"
        "usuário do PAF-ECF. A ativação ou não destes\r\n"
        "parâmetros é determinada pela unidade federada\r\n"
        "e somente pode ser feita pela intervenção da\r\n"
        "empresa desenvolvedora do PAF-ECF.\r\n",
        "\r\nPerfil configurado\r\n" + GetDescricaoPerfilPAF(atual.GetConfiguracaoPAF_Perfil()) + "\r\n",
        "\r\n",
    };
    return ImprimirRelatorioGerencial(textos, TipoOperacao::RelatorioParametros, CFTipoRelatorioGerencial::Parametros);
}
