/*
 * Drives a fiscal coupon through the printer, from opening and items to payment, closing and
 * cancelling, translating the coupon's records into the printer's registers on the way.
 * SetDadosToRegCupomFiscal fills the register that opening, closing and cancelling share, while
 * MontaItem and MontaPagamentos add items and forms of payment. What the printer answers passes
 * through Impressora(), which stores the reason of a failure, and data that cannot be read ends in
 * SetAviso. A step is logged only after the printer has accepted it, so a false result may still
 * mean that the printer did its part.
 */
#include "base/Codigos.h"
#include "base/text/CampoTexto.h"
#include "base/text/Texto.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/mestre/CFDadosConfiguracoes.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"
#include "data/records/produto/LeituraProduto.h"
#include "platform/Clock.h"
#include "rules/MsgVenda.h"
#include "rules/pvdav/MsgPVDAV.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/devices/ecf/MsgAcessoECF.h"
#include "ui/devices/ecf/ProgramacaoECF.h"

namespace {

// Each failed try is followed by the pause, the last one too, so a silent printer holds the caller
// for at least 5 x 500 ms = 2.5 s.
constexpr int kTentativasSubTotal = 5;
constexpr std::chrono::milliseconds kPausaSubTotal{500};
constexpr char kEmValor = '$';

// Brings the separator only along with a text, so that a missing part leaves no stray dash or
// blank.
std::string Precedido(std::string_view separador, std::string_view texto) {
    return texto.empty() ? "" : std::string(separador).append(texto);
}

// Without a street the whole address is dropped, city and state included. "Rua A", 10, no
// complement, "Recife" and "PE" give "Rua A, 10 - Recife - PE"; number 0 leaves out ", 10".
std::string LinhaEndereco(const std::string& logradouro, uint32_t numero, std::string_view complemento,
                          std::string_view cidade, std::string_view estado) {
    if (logradouro.empty())
        return {};
    return logradouro + (numero != 0 ? ", " + std::to_string(numero) : "") + Precedido(" ", complemento) +
           Precedido(" - ", cidade) + Precedido(" - ", estado);
}

// A product's line begins with its CEST and NCM codes between hashes, as in "#CEST#NCM#name -
// complement"; any other type begins with the name.
std::string DescricaoItem(const CCFDadosProdutoServico& produto, const CCFDadosCupomItem& item) {
    std::string descricao;
    if (produto.GetTipoProdutoServico() == TipoProdutoServico::Produto)
        descricao = "#" + produto.GetCodigoCEST() + "#" + FormataCodigoNCM(produto.GetCodigoNCM()) + "#";
    return descricao + produto.GetNomeProdutoServico() + Precedido(" - ", item.GetComplemento());
}

// Cards go last, since their bound receipts follow the coupon.
std::vector<CCFDadosCupomFormaPagamento*> FormasNaOrdemDeImpressao(CCFDadosCupom& cupom) {
    // These point into the coupon's own lists, so a number set through them stays in the coupon;
    // they hold only while those lists are not resized.
    std::vector<CCFDadosCupomFormaPagamento*> formas;
    for (CCFDadosCupomPagamento& pagamento : *cupom.GetPtrListaPagamento()) {
        for (CCFDadosCupomFormaPagamento& forma : *pagamento.GetPtrListaFormaPagamento())
            formas.push_back(&forma);
    }
    // A card is known by its TEF data, not by the form's type. The partition must be stable:
    // MontaPagamentos counts on the same order when a closing is repeated.
    std::ranges::stable_partition(formas, [](const auto* forma) { return forma->GetQuantidadeDadosTEF() == 0; });
    return formas;
}

}  // namespace

bool CCFAcessoECF::SetDadosToRegCupomFiscal(const CCFDadosCupom& cupom, REG_PXPRINT_CUPOM_FISCAL* reg) {
    *reg = {.ucOrigem = OrigemImpressora(cupom.GetTipoOrigem())};
    // A registered customer takes precedence over the one typed into the coupon. With neither, the
    // customer fields stay as the reset above left them, and that is no error.
    if (cupom.GetPonteiroCliente() != 0) {
        CCFDadosCliente cliente;
        if (Failed(GetConexoes()->LeBufferCliente(cupom.GetPonteiroCliente(), &cliente)))
            return SetAviso(Msg::ClienteDoDocumentoNaoEncontrado);
        GravaCampo(reg->szCpfCnpjCliente, cliente.GetCnpjCpf());
        GravaCampo(reg->szCodigoCliente, cliente.GetCodigo());
        GravaCampo(reg->szNomeCliente, cliente.GetNome());
        GravaCampo(reg->szEnderecoCliente,
                   LinhaEndereco(cliente.GetEndereco(), cliente.GetNumero(), cliente.GetComplemento(),
                                 cliente.GetNomeCidade(), cliente.GetSiglaEstado()));
    } else if (cupom.GetQuantidadeCliente() != 0) {
        // Only the first typed customer is used, and it has no customer code to send.
        const CCFDadosCupomDadosCliente& cliente = cupom.GetRefCliente(0);
        GravaCampo(reg->szCpfCnpjCliente, cliente.GetCpfCnpj());
        GravaCampo(reg->szNomeCliente, cliente.GetNomeCliente());
        GravaCampo(reg->szEnderecoCliente,
                   LinhaEndereco(cliente.GetEnderecoCliente(), cliente.GetNumero(), cliente.GetComplementoCliente(),
                                 cliente.GetMunicipioCliente(), cliente.GetUF()));
    }
    if (cupom.GetChaveCompostaPVDAV() != 0) {
        reg->llSequencialPVDAV = cupom.GetNumeroSequencialPVDAV();
        GravaCampo(reg->szInformacoesEquipamento, cupom.GetInfoEquipamento());
    }
    return true;
}

bool CCFAcessoECF::AbrirCupomFiscal(const CCFDadosCupom* cupom, bool& aberto) {
    // Set before the first check, so that each early return tells the caller that no coupon was
    // opened.
    aberto = false;
    if (!AplicarConsistenciaAberturaDia(/*vaiAbrirDia=*/false))
        return false;
    if (VerificaGavetaAberta())
        return SetAviso(Msg::GavetaAberta);
    REG_CF_DATAS_ECF datas;
    REG_PXPRINT_CUPOM_FISCAL reg;
    // The dates are read before the coupon opens, and the log entry below uses these rather than
    // reading them again. Low paper does not stop a sale; only the end of the paper does.
    aberto = VerificaPapel(/*recusarPoucoPapel=*/false) && DataMovimentacao(&datas, /*forcar=*/true) &&
             SetDadosToRegCupomFiscal(*cupom, &reg) && Impressora(m_impressora.AbrirCupom(reg));
    // When just the log fails, `aberto` stays true: the printer has an open coupon that the caller
    // must deal with.
    return aberto && GravaLogOperacao(TipoOperacao::AberturaCupom, datas);
}

// Needs both the product and its unit of measure, since the printer is told the decimals of the
// quantity (from the unit) and of the unit price (from the product).
bool CCFAcessoECF::MontaItem(const CCFDadosCupomItem& item, REG_PXPRINT_CUPOM_FISCAL_ITEM& reg) {
    CCFBufferDados* dados = GetConexoes();
    CCFDadosProdutoServico produto;
    if (Failed(
            dados->LeBufferProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto, LeituraProduto::Cabecalho)))
        return SetAviso(Msg::ProdutoDoKitNaoEncontrado);
    CCFDadosUnidadeMedida unidade;
    if (Failed(dados->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade)))
        return SetAviso(Msg::UnidadeDoItemNaoEncontrada);

    reg = {.vQuantidade = item.GetQuantidade(),
           .vValorUnitario = item.GetVlrUnitario(),
           .vDesconto = item.GetVlrTotalDesconto(),
           .vAliquota = item.GetAliquota(),
           .ucDecimaisQuantidade = static_cast<uint8_t>(unidade.GetCasasDecimais()),
           .ucDecimaisValorUnitario = static_cast<uint8_t>(produto.GetCasasDecimaisValorUnitario()),
           .cSituacaoTributaria = static_cast<char>(item.GetSituacaoTributaria()),
           .cProducaoPropria = produto.GetIndicadorPPT() == IPPT::Proprio,
           .cTipoProdutoServico = static_cast<char>(item.GetTipoProdutoServico())};
    GravaCampo(reg.szUnidadeMedida, unidade.GetCodigo());
    GravaCampo(reg.szCodigoAliquota, item.GetCodigoAliquota());
    // The printer is asked for its date for each item; when it does not answer, the date passed
    // here is 0.
    GravaCampo(reg.szCodigoProduto, produto.GetCodigoProdutoServicoTalvo(dados, GetDataAtualImpressora()));
    GravaCampo(reg.szDescricao, DescricaoItem(produto, item));
    return true;
}

// The printer's subtotal is taken before and after the sale, and the difference serves both as
// proof that the item was registered and as its value.
bool CCFAcessoECF::VenderItem(CCFDadosCupomItem* item) {
    REG_PXPRINT_CUPOM_FISCAL_ITEM reg;
    CURRENCY antes = 0, depois = 0;
    m_ultimoItemVendido = MontaItem(*item, reg) && Impressora(GetSubTotal(&antes) && m_impressora.VenderItem(reg));
    // If only the second subtotal fails, the item counts as sold although the result is false, and
    // its total is left as it was.
    if (!m_ultimoItemVendido || !Impressora(GetSubTotal(&depois)))
        return false;
    // The printer accepted the command but its subtotal did not grow, so the item counts as not
    // sold. The old error is cleared before the warning is stored.
    if (depois <= antes) {
        m_ultimoItemVendido = false;
        GetConexoes()->GetUltimoErro()->Limpar();
        return SetAviso(Msg::ItemNaoRegistradoNoECF);
    }
    // The discount is added back, so the total is the one before discount: a subtotal going from
    // 100.00 to 118.00 with a discount of 2.00 gives 20.00.
    item->SetVlrTotalItem(depois - antes + item->GetVlrTotalDesconto());
    return true;
}

// Stores no last error itself; VenderItem wraps it in Impressora() for that.
bool CCFAcessoECF::GetSubTotal(CURRENCY* subtotal) {
    for (int tentativa = 0; tentativa < kTentativasSubTotal; ++tentativa) {
        if (m_impressora.SubTotal(*subtotal))
            return true;
        platform::Sleep(kPausaSubTotal);
    }
    return false;
}

bool CCFAcessoECF::EfetuaAcrescimoDescontoItem(const CCFDadosCupomItem* item) {
    return Impressora(m_impressora.AcrescimoDescontoItem(
        {.usItem = static_cast<uint16_t>(item->GetNumeroItem()), .vValor = item->GetVlrTotalDesconto()}));
}

bool CCFAcessoECF::CancelarItemCupomFiscal(uint16_t item) {
    return Impressora(m_impressora.CancelarItem(item));
}

// Names are cut to the length that the printer keeps, or a long one would not match the printer's
// list. With a limit of 16, "Cartao de Credito Loja" becomes "Cartao de Credit".
std::string CCFAcessoECF::CortaNomeFormaPagamento(std::string_view nome) const {
    return Esquerda(nome, m_impressora.GetTamanhoInformacaoImpressora(InformacaoImpressora::DescricaoFormaPagamento));
}

bool CCFAcessoECF::VerificaFormaPagamentoValida(std::string_view nome) const {
    // The comparison is exact, capitals included.
    return std::ranges::find(m_formasPagamento, CortaNomeFormaPagamento(nome)) != m_formasPagamento.end();
}

TipoPagamentoImpressora CCFAcessoECF::GetTipoFormaPagamento(const CCFDadosFormaPagto& forma) {
    switch (forma.GetTipoPagamento()) {
        case TipoPagamento::Dinheiro: return TipoPagamentoImpressora::Dinheiro;
        case TipoPagamento::Cheque: return TipoPagamentoImpressora::Cheque;
        // A TEF form whose account is neither credit nor debit leaves the switch and becomes
        // Outro.
        case TipoPagamento::TEF:
            if (forma.GetTipoContaAdminSacado() == TipoContaAdminSacado::Credito)
                return TipoPagamentoImpressora::CartaoCredito;
            if (forma.GetTipoContaAdminSacado() == TipoContaAdminSacado::Debito)
                return TipoPagamentoImpressora::CartaoDebito;
    }
    return TipoPagamentoImpressora::Outro;
}

bool CCFAcessoECF::MontaPagamentos(CCFDadosCupom& cupom, REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO& pagamentos) {
    // What the printer has already received for the open coupon; above 0 when an earlier closing
    // stopped halfway.
    CURRENCY jaPago = 0;
    if (!m_impressora.GetValorPagoCupomAberto(jaPago))
        return SetErroImpressora();
    uint32_t sequencia = 0;
    CURRENCY acumulado = 0;
    for (CCFDadosCupomFormaPagamento* pago : FormasNaOrdemDeImpressao(cupom)) {
        // Every form is numbered, also one that is then skipped, so a repeated closing gives the
        // same numbers.
        pago->SetSequenciaFormaPagto(++sequencia);
        acumulado += pago->GetVlrPago();
        // Forms that the paid amount covers are not sent again. With 30, 50 and 20 and 80 already
        // paid, the running sums are 30, 80 and 100, so only the 20 is sent.
        if (acumulado <= jaPago)
            continue;
        CCFDadosFormaPagto forma;
        if (Failed(GetConexoes()->LeFormaPagto(pago->GetPonteiroFormaPagamento(), &forma)))
            return SetAviso(Msg::FormaPagamentoNaoLida);
        pagamentos.push_back({.vValorPago = pago->GetVlrPago(),
                              .lQuantidadeParcelas = static_cast<int32_t>(pago->GetQuantidadeIndiceParcela()),
                              .ucTipoPagamento = GetTipoFormaPagamento(forma)});
        GravaCampo(pagamentos.back().szNomeFormaPagamento, GetNomeNaImpressora(forma));
        GravaCampo(pagamentos.back().szDescricao, forma.GetDescricao());
    }
    return true;
}

bool CCFAcessoECF::FinalizaVenda(CCFDadosCupom& cupom) {
    REG_PXPRINT_CUPOM_FISCAL reg;
    REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO pagamentos;
    if (!SetDadosToRegCupomFiscal(cupom, &reg) || !MontaPagamentos(cupom, pagamentos))
        return false;
    reg.vAcrescimo = cupom.GetVlrAcrescimosCondicaoPagto();
    // The printer takes one discount for the coupon, so that of the payment condition and the
    // special one are added up.
    reg.vDesconto = cupom.GetVlrDescontoCondicaoPgto() + cupom.GetVlrDescontoEspecial();
    reg.cTipoAcrescimo = reg.cTipoDesconto = kEmValor;
    if (!m_impressora.FecharCupom(reg, pagamentos, MontaRodape(cupom, reg)))
        return SetErroImpressora();
    // The closing is logged only once the printer no longer reports an open coupon; otherwise the
    // result is false and the call can be repeated.
    return !ExisteCupomFiscalAberto() && GravaLogOperacao(TipoOperacao::FinalizacaoCupom);
}

bool CCFAcessoECF::CancelarCupomFiscal(const CCFDadosCupom* cupom) {
    if (cupom == nullptr) {
        GetConexoes()->GetUltimoErro()->SetErro(E_INVALIDARG, 0);
        return false;
    }
    REG_PXPRINT_CUPOM_FISCAL reg;
    // The order matters: a cancellation that the printer refused must not reach the log.
    return SetDadosToRegCupomFiscal(*cupom, &reg) && Impressora(m_impressora.CancelarCupom(reg)) &&
           GravaLogOperacao(TipoOperacao::CupomCancelado);
}

bool CCFAcessoECF::GetVendaLiquida(CURRENCY* valor) {
    CURRENCY bruta = 0, descontos = 0, cancelamentos = 0;
    // Gross sales less discounts and cancellations: 1000.00 - 50.00 - 100.00 = 850.00. If one of
    // the three readings fails, the value is 0 rather than a partial result.
    const bool leu = Impressora(m_impressora.VendaBruta(bruta) && m_impressora.GetDescontos(descontos) &&
                                m_impressora.GetCancelamentos(cancelamentos));
    *valor = leu ? bruta - descontos - cancelamentos : 0;
    return leu;
}
