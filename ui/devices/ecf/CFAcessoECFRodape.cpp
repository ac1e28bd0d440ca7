/*
 * Builds the text printed at the foot of a fiscal coupon. MontaRodape collects logical lines in
 * printing order (program identification, origin of the sale, state programmes, approximate taxes,
 * customer and seller, the coupon's message) and only at the end breaks them to the width of the
 * paper. The helpers append to that one list and report no failure: a record that cannot be read
 * costs its text, not the footer. Coupon items count in the tax sums only while they are validly
 * issued.
 */
#include "base/Codigos.h"
#include "base/money/CFCurrencyEx.h"
#include "base/settings/CFAcessoRegistry.h"
#include "base/text/Campos.h"
#include "base/text/Formata.h"
#include "base/text/LinhasRelatorio.h"
#include "base/text/Texto.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosVendedor.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/mestre/CFDadosConfiguracoes.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/framework/util/TextosTela.h"

namespace {

bool EhValido(const CCFDadosCupomItem& item) {
    return item.GetSituacaoItem() == SituacaoItem::Emitido;
}

bool EhProduto(const CCFDadosCupomItem& item) {
    return item.GetTipoProdutoServico() == TipoProdutoServico::Produto;
}

// The pre-sale, DAV or handwritten invoice that the coupon comes from.
void AdicionaOrigem(const CCFDadosCupom& cupom, const REG_PXPRINT_CUPOM_FISCAL& reg, std::vector<std::string>* linhas) {
    using enum OrigemCupomImpressora;
    // Zero means that the coupon came from neither a pre-sale nor a DAV, so a handwritten invoice
    // is the only origin left to print, and only when it has a number. Invoice 57 gives
    // NF0000000000057.
    if (reg.llSequencialPVDAV == 0) {
        if (reg.ucOrigem == NotaManual && cupom.GetNumeroNotaManual() != 0)
            linhas->push_back(Formata("NF%013u", cupom.GetNumeroNotaManual()));
    } else if (reg.ucOrigem == PreVenda) {
        // The widths differ by origin: pre-sale 123 prints as PV0000000123, with 10 digits, while
        // both kinds of DAV take 13.
        linhas->push_back(Formata("PV%010I64d", reg.llSequencialPVDAV));
    } else if (reg.ucOrigem == DAV) {
        linhas->push_back(Formata("DAV%013I64d", reg.llSequencialPVDAV));
    } else if (reg.ucOrigem == DAVOS) {
        linhas->push_back(Formata("DAV-OS%013I64d", reg.llSequencialPVDAV));
        // A line of its own under the number, which no other origin has; if the field is empty,
        // MontaRodape prints nothing for it.
        linhas->push_back(LeCampo(reg.szInformacoesEquipamento));
    }
}

std::string LinhaNotaLegal(const CCFDadosCupom& cupom) {
    CURRENCY icms = 0, iss = 0;
    for (const CCFDadosCupomItem& item : cupom.GetRefListaItem()) {
        if (EhValido(item))
            (EhProduto(item) ? icms : iss) += item.GetVlrAliquota();
    }
    return Formata("%sNOTA LEGAL%s: ICMS = %s ISS = %s", TextoTela::InicioNegrito, TextoTela::FimNegrito,
                   FormataValorDecimais(icms, 2), FormataValorDecimais(iss, 2));
}

}  // namespace

std::string CCFAcessoECF::MontaRodape(const CCFDadosCupom& cupom, const REG_PXPRINT_CUPOM_FISCAL& reg) {
    // The identification opens the list, and the calls that follow only append, so their order is
    // the printed order.
    Linhas linhas{GetInformacoesMD5(&cupom)};
    AdicionaOrigem(cupom, reg, &linhas);
    AdicionaTextosConveniosEstados(cupom, &linhas);
    AdicionaImpostos(cupom, &linhas);
    AdicionaClienteVendedor(cupom, &linhas);
    linhas.push_back(cupom.GetMensagem());

    std::string rodape;
    for (const std::string& linha : linhas) {
        // An empty line never enters this loop and so leaves no blank row; the steps above may
        // push empty text freely. Longer text takes as many rows as it needs: at a width of 48,
        // 100 characters start rows at 0, 48 and 96. Each call receives the whole remainder and
        // relies on the width to cut it.
        for (size_t inicio = 0; inicio < linha.size(); inicio += kColunasRelatorio)
            rodape.append(FormataTextoCampo(linha.substr(inicio), kColunasRelatorio)).append(kFimDeLinha);
    }
    return rodape;
}

std::string CCFAcessoECF::GetInformacoesMD5(const CCFDadosCupom* cupom) const {
    // The coupon may be null, which counts as a customer not identified; the identification is
    // then printed without the suffix.
    const bool identificado = cupom && (cupom->GetPonteiroCliente() != 0 || cupom->GetQuantidadeCliente() != 0);
    const bool notaLegal = identificado && m_mestreFilial.GetConfiguracaoPAF_NotaLegal() == OpcaoPAF::Sim;
    return Formata("MD-5:%s%s", CCFAcessoRegistry::GetIdentificacaoPAF(), notaLegal ? "\"NL\"" : "");
}

// Each state's option is tested on its own, so more than one block can be printed.
void CCFAcessoECF::AdicionaTextosConveniosEstados(const CCFDadosCupom& cupom, Linhas* linhas) const {
    const std::string data = FormataDataSemSeparador(cupom.GetDataEmissao());
    // The amount is the same for every programme, but the field is not: 7 positions for Minas
    // Legal, 9 for Paraíba Legal.
    const auto total = [&](int largura) { return FormataValorSemSeparador(cupom.GetVlrTotalAPagar(), largura, true); };
    if (m_mestreFilial.GetConfiguracaoPAF_MinasLegal() == OpcaoPAF::Sim)
        linhas->push_back(
            Formata("MINAS LEGAL: %s %s %s", FormataTextoZeros(m_filial.GetCnpjCpf(), 14, true), data, total(7)));
    if (m_mestreFilial.GetConfiguracaoPAF_NotaLegal() == OpcaoPAF::Sim) {
        if (m_filial.GetIncProgConcessaoCreditosLei415908()) {
            linhas->push_back("ESTABELECIMENTO INCLUÍDO NO PROGRAMA DE");
            linhas->push_back("CONCESSÃO DE CRÉDITOS - LEI nº 4.159/08");
        }
        linhas->push_back(LinhaNotaLegal(cupom));
    }
    if (m_mestreFilial.GetConfiguracaoPAF_ParaibaLegal() == OpcaoPAF::Sim) {
        linhas->push_back("PARAÍBA LEGAL - RECEITA CIDADÃ");
        linhas->push_back(Formata("TORPEDO PREMIADO: %s %s %s %s",
                                  FormataTextoZeros(m_filial.GetInscricaoEstadual(), 9, false), data,
                                  FormataInteiroCampo(cupom.GetNumeroCOO(), 6, true), total(9)));
    }
}

// An item without the ERP's estimate counts with the taxes that it really bears.
void CCFAcessoECF::AdicionaImpostos(const CCFDadosCupom& cupom, Linhas* linhas) {
    // The three sums start as copies of this value, so that they share its two decimals and its
    // rounding of halves away from zero.
    const CCFCurrencyEx zero(0, 2, ModoArredondamento::MeioParaFora);
    CCFCurrencyEx federal = zero, estadual = zero, municipal = zero;
    for (const CCFDadosCupomItem& item : cupom.GetRefListaItem()) {
        if (!EhValido(item))
            continue;
        // The federal estimate and the regional one are tested separately, so an item may use an
        // estimate for one and real taxes for the other. Without a federal estimate, PIS 0.65,
        // COFINS 3.00 and no IPI add 3.65.
        if (item.GetVlrAproxTributosFederais() != 0) {
            federal += item.GetVlrAproxTributosFederais();
        } else {
            federal += item.GetVlrPis();
            federal += item.GetVlrCofins();
            federal += item.GetVlrIPI();
        }
        // One regional figure serves both levels: for a product it goes to the state, for anything
        // else to the municipality.
        const CURRENCY regional = item.GetVlrAproxTributosRegionais();
        (EhProduto(item) ? estadual : municipal) += regional != 0 ? regional : item.GetVlrAliquota();
    }

    const auto texto = [](const CCFCurrencyEx& soma) { return FormataValorSemSeparador(soma.GetValor(), 15, false); };
    // A coupon whose municipal sum is zero, such as one with products only, leaves that part out
    // of the sentence.
    std::string linha = municipal.GetValor() == 0
                            ? Formata("Trib aprox R$: %s Federal e %s Estadual", texto(federal), texto(estadual))
                            : Formata("Trib aprox R$: %s Federal, %s Estadual e %s Municipal", texto(federal),
                                      texto(estadual), texto(municipal));
    CCFDadosConfiguracoes configuracoes;
    // The source is an addition: if the settings cannot be read or name none, the taxes are
    // printed without it.
    if (Succeeded(GetConexoes()->LeConfiguracoes(&configuracoes)) && !configuracoes.GetFonteVlrAproxTributos().empty())
        linha += " Fonte: " + configuracoes.GetFonteVlrAproxTributos();
    linhas->push_back(linha);
}

void CCFAcessoECF::AdicionaClienteVendedor(const CCFDadosCupom& cupom, Linhas* linhas) {
    CCFDadosVendedor vendedor;
    // A seller or customer that is referred to but cannot be read drops the whole line, even if
    // the other one was found. A pointer of 0 is no failure and leaves the record empty.
    if (cupom.GetPonteiroVendedor() != 0 &&
        Failed(GetConexoes()->LeBufferVendedor(cupom.GetPonteiroVendedor(), &vendedor)))
        return;
    CCFDadosCliente cliente;
    // The branch's integration customer is not looked up, so its code does not appear on the
    // coupon.
    if (cupom.GetPonteiroCliente() != 0 && cupom.GetPonteiroCliente() != m_filial.GetPonteiroClienteIntegracao() &&
        Failed(GetConexoes()->LeBufferCliente(cupom.GetPonteiroCliente(), &cliente)))
        return;
    std::string linha;
    if (!cliente.GetCodigo().empty())
        linha += Formata("Cód Cli: %s ", cliente.GetCodigo());
    if (!vendedor.GetNome().empty())
        linha += Formata("Vendedor: %s", vendedor.GetNome());
    // Cut to one row here, so a long seller name does not run on to a second row as other lines
    // may.
    linhas->push_back(Esquerda(linha, kColunasRelatorio));
}
