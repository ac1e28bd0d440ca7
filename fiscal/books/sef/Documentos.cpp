// The coupons of the period: the consumer notes of the manual-sale and coupon screens (C550, C560), and the printers'
// coupons (C600, C605, C610, C615).

#include "base/text/LimpezaTexto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "fiscal/books/RegrasLivros.h"
#include "fiscal/books/sef/EscrituracaoSEF.h"

namespace Leiaute {
namespace {

// clang-format off
constexpr auto kC550 = Delimitado("C550", {
    {"CPF", TextoLivre}, {"CNPJ", TextoLivre}, {"COD_MOD", TextoLivre}, {"COD_SIT", TextoLivre}, {"SER", TextoLivre},
    {"SUB", TextoLivre, 0, Opcional}, {"NUM_DOC", NumeroLivre, 9}, {"DT_DOC", DataDMA}, {"COP", TextoLivre},
    {"VL_DOC", ValorComSinal}, {"VL_DESC", ValorComSinal}, {"VL_ACMO", ValorComSinal}, {"VL_MERC", ValorComSinal},
    {"VL_BC_ICMS", ValorComSinal}, {"VL_ICMS", ValorComSinal}, {"COD_OBS", TextoLivre, 0, Opcional},
});
// The item fields that C560 and C610 share.
constexpr auto kC560 = Delimitado("C560", {
    {"NUM_ITEM", NumeroLivre}, {"COD_ITEM", TextoLivre, 28}, {"UNID", TextoLivre, 10},
    {"VL_UNIT", ValorComSinal, 0, Decimais{6}}, {"QTD", ValorComSinal, 0, Decimais{6}}, {"VL_DESC_I", ValorComSinal},
    {"VL_ACMO_I", TextoLivre}, {"VL_ITEM", ValorComSinal}, {"CST", TextoLivre}, {"CFOP", TextoLivre, 4},
    {"VL_BC_ICMS_I", ValorComSinal}, {"ALIQ_ICMS", ValorComSinal}, {"VL_ICMS_I", ValorComSinal},
});
constexpr auto kC600 = Delimitado("C600", {
    {"CPF", TextoLivre}, {"CNPJ", TextoLivre}, {"COD_MOD", TextoLivre}, {"COD_SIT", TextoLivre},
    {"ECF_CX", TextoLivre}, {"ECF_FAB", TextoLivre, 20}, {"CRO", NumeroLivre}, {"CRZ", NumeroLivre},
    {"NUM_DOC", NumeroLivre, 9}, {"DT_DOC", DataDMA}, {"COP", TextoLivre}, {"VL_DOC", ValorComSinal},
    {"VL_CANC_ICMS", ValorComSinal}, {"VL_DESC_ICMS", ValorComSinal}, {"VL_ACMO_ICMS", ValorComSinal},
    {"VL_OP_ISS", ValorComSinal}, {"VL_BC_ICMS", ValorComSinal}, {"VL_ICMS", ValorComSinal}, {"VL_ISN", ValorComSinal},
    {"VL_NT", ValorComSinal}, {"VL_ST", ValorComSinal},
});
constexpr auto kC605 = Delimitado("C605", {
    {"VL_CANC_ISS", ValorComSinal}, {"VL_DESC_ISS", ValorComSinal}, {"VL_ACMO_ISS", ValorComSinal},
    {"VL_BC_ISS", ValorComSinal}, {"VL_ISS", ValorComSinal}, {"VL_ISN_ISS", ValorComSinal},
    {"VL_NT_ISS", ValorComSinal},
});
// The first ten fields must keep the names they have in C560, because CamposItem fills both
// records through them. The last three exist only here.
constexpr auto kC610 = Delimitado("C610", {
    {"NUM_ITEM", NumeroLivre}, {"COD_ITEM", TextoLivre, 28}, {"UNID", TextoLivre, 10},
    {"VL_UNIT", ValorComSinal, 0, Decimais{6}}, {"QTD", ValorComSinal, 0, Decimais{6}}, {"VL_DESC_I", ValorComSinal},
    {"VL_ACMO_I", TextoLivre}, {"VL_ITEM", ValorComSinal}, {"CST", TextoLivre}, {"CFOP", TextoLivre, 4},
    {"VL_BC_ICMS_I", ValorComSinal}, {"ALIQ_ICMS", ValorComSinal}, {"VL_ICMS_I", ValorComSinal},
    {"VL_ISN_I", ValorComSinal}, {"VL_NT_I", ValorComSinal}, {"VL_ST_I", ValorComSinal},
});
constexpr auto kC615 = Delimitado("C615", {
    {"VL_BC_ISS_I", ValorComSinal}, {"ALIQ_ISS", ValorComSinal}, {"VL_ISS_I", ValorComSinal},
    {"VL_ISN_ISS_I", ValorComSinal}, {"VL_NT_ISS_I", TextoLivre},
});
// clang-format on

}  // namespace
}  // namespace Leiaute

namespace Sef {
namespace {

// Model and operation go into both C550 and C600. The series goes into C550 alone; a C600 names
// the printer instead.
constexpr std::string_view kModelo = "02";
constexpr std::string_view kSerie = "U";
constexpr std::string_view kOperacao = "SP10";

// Looks at the coupon's own cancellation only; a single cancelled item leaves the document at
// "00".
std::string_view Situacao(const CCFDadosCupom& cupom) {
    return EstaCancelado(cupom) ? "90" : "00";
}

bool EhMercadoria(const CCFDadosCupomItem& item) {
    return item.GetTipoProdutoServico() == TipoProdutoServico::Produto;
}

// A taxed good: neither under substitution, exempt nor outside the tax.
bool EhTributada(const CCFDadosCupomItem& item) {
    // Works by exclusion: a good with a code other than these three counts as taxed, even at rate
    // zero.
    const uint8_t situacao = item.GetSituacaoTributaria();
    return EhMercadoria(item) && situacao != SituacaoTributaria::Substituicao &&
           situacao != SituacaoTributaria::Isento && situacao != SituacaoTributaria::NaoTributado;
}

// The values of a printer's coupon. A cancelled item counts only as cancelled; a cancelled coupon keeps its other
// values, though not its ICMS base.
struct REG_CF_SEF_VALORES_CFC600 {
    // Gross amount: unit price times quantity, not the final item value.
    CURRENCY vCanceladoMercadorias = 0;
    CURRENCY vDescontoMercadorias = 0;
    CURRENCY vAcrescimoMercadorias = 0;
    // Grows together with vBaseISS; this one goes to C600, the other to C605.
    CURRENCY vServicosTributados = 0;
    CURRENCY vBaseICMS = 0;
    // Kept for a cancelled coupon, unlike the base.
    CURRENCY vICMS = 0;
    CURRENCY vIsentas = 0;
    CURRENCY vNaoTributadas = 0;
    CURRENCY vSubstituicao = 0;
    CURRENCY vCanceladoServicos = 0;
    CURRENCY vDescontoServicos = 0;
    CURRENCY vAcrescimoServicos = 0;
    CURRENCY vISS = 0;
    CURRENCY vBaseISS = 0;
    CURRENCY vServicosIsentos = 0;
    CURRENCY vServicosNaoTributados = 0;
};

// Example: a taxed good of 2 x 10.00, final value 19.00 at rate 18, and a cancelled good of 1 x
// 5.00. If the coupon stands, the base is 19.00, the ICMS 3.42 and the cancelled goods 5.00. If
// the coupon is cancelled, the cancelled goods become 20.00 + 5.00 = 25.00 and the base 0, while
// the ICMS stays 3.42.
REG_CF_SEF_VALORES_CFC600 GetValoresCupom(const CCFDadosCupom& cupom) {
    REG_CF_SEF_VALORES_CFC600 valores;
    const bool cancelado = EstaCancelado(cupom);
    for (const CCFDadosCupomItem& item : cupom.GetRefListaItem()) {
        const _REG_CF_CUPOM_ITEMPS& reg = item.GetDados();
        const bool mercadoria = EhMercadoria(item);
        // One test covers both cases, so a cancelled item inside a cancelled coupon is counted
        // once.
        if (cancelado || EstaCancelado(item))
            (mercadoria ? valores.vCanceladoMercadorias : valores.vCanceladoServicos) +=
                MultiplicaCY(reg.vVlrUnitario, reg.vQuantidade);
        // Must come after the sum above, or a cancelled item would be counted nowhere. Items of a
        // cancelled coupon that are not cancelled themselves go on to the other totals.
        if (EstaCancelado(item))
            continue;
        const CURRENCY valor = reg.vVlrFinalItem;
        const CURRENCY desconto = reg.vVlrDescontoRateio + reg.vVlrTotalDesconto;
        const CURRENCY acrescimo = reg.vVlrAcrescimoRateio + reg.vVlrTotalAcrescimo;
        if (mercadoria) {
            valores.vDescontoMercadorias += desconto;
            valores.vAcrescimoMercadorias += acrescimo;
            if (EhTributada(item)) {
                if (!cancelado)
                    valores.vBaseICMS += valor;
                // What the item lines declare, each cut to the cent as its line shows it.
                valores.vICMS += TruncaCentavos(ImpostoDoValor(valor, reg.vAliquota));
            }
            // Taxed goods match no case, since their value belongs to the base above. EhTributada
            // excludes these same three codes, so a good never lands in two of these totals.
            switch (reg.cSituacaoTributaria) {
                case SituacaoTributaria::Isento: valores.vIsentas += valor; break;
                case SituacaoTributaria::NaoTributado: valores.vNaoTributadas += valor; break;
                case SituacaoTributaria::Substituicao: valores.vSubstituicao += valor; break;
            }
            continue;
        }
        valores.vDescontoServicos += desconto;
        valores.vAcrescimoServicos += acrescimo;
        // As the service lines declare it, each cut to the cent.
        valores.vISS += TruncaCentavos(ImpostoDoValor(valor, reg.vAliquota));
        // The rate decides here, not the tax situation. There is no test for a cancelled coupon,
        // so it keeps its ISS base although it loses its ICMS base.
        if (reg.vAliquota > 0) {
            valores.vServicosTributados += valor;
            valores.vBaseISS += valor;
        }
        if (reg.cSituacaoTributaria == SituacaoTributaria::Isento)
            valores.vServicosIsentos += valor;
    }
    return valores;
}

// Whether the document has rated services, counting those cancelled on their own: their cancellation is declared in
// C605, though they are no operation of the document.
bool TemServicosTributados(const CCFDadosCupom& cupom) {
    // Adds final values instead of noting the first match, so a rated service with final value
    // zero does not count. A coupon whose only service is a cancelled one of 30.00 at rate 5 gives
    // 30.00 and so gets a C605; a service at rate zero alone gives none.
    CURRENCY servicos = 0;
    for (const CCFDadosCupomItem& item : cupom.GetRefListaItem()) {
        if (!EhMercadoria(item) && item.GetAliquota() > 0)
            servicos += item.GetVlrFinalItem();
    }
    return servicos != 0;
}

// What C560 and C610 say of the item itself.
auto CamposItem(const ProdutoFiscal& produto, const CCFDadosCupomItem& item) {
    const _REG_CF_CUPOM_ITEMPS& reg = item.GetDados();
    // The discount is per unit: 0.50 on 3 units gives 1.50. VL_ITEM keeps the final value even for
    // a cancelled item, so within the line a cancellation shows only in the tax fields that the
    // callers add.
    return std::tuple("NUM_ITEM"_c = reg.ulNumeroItem, "COD_ITEM"_c = produto.codigo, "UNID"_c = produto.unidade,
                      "VL_UNIT"_c = Leiaute::ComDecimais{reg.vVlrUnitario, 6},
                      "QTD"_c = Leiaute::ComDecimais{reg.vQuantidade, 6},
                      "VL_DESC_I"_c = MultiplicaCY(reg.vVlrDescontoUnitario, reg.vQuantidade), "VL_ACMO_I"_c = "0,00",
                      "VL_ITEM"_c = reg.vVlrFinalItem, "CST"_c = Cst(item.GetCodigoSituacaoTributaria()),
                      "CFOP"_c = SomenteNumeros(item.GetCodigoCFOP()));
}

// The ICMS of an item line: a cancelled item has none, and only a taxed good of a coupon that stands has a base. The
// document sums the same goods, so a service that is marked as taxed has neither base nor value here.
struct ICMSDoItem {
    // Base, rate and value each follow their own rule. For a taxed good of 100.00 at rate 18 with
    // ImpostoDoValor: in a coupon that stands they are 100.00, 18 and 18.00; in a cancelled coupon
    // 0, 0 and 18.00; for an item cancelled on its own 0, 18 and 0. The flag selects the formula:
    // notes pass true, printers' coupons pass false and so use the same one as GetValoresCupom.
    ICMSDoItem(const CCFDadosCupom& cupom, const CCFDadosCupomItem& item, bool porAliquotaPrimeiro) {
        const _REG_CF_CUPOM_ITEMPS& reg = item.GetDados();
        const bool vale = !EstaCancelado(cupom) && !EstaCancelado(item);
        base = vale && EhTributada(item) ? reg.vVlrFinalItem : 0;
        aliquota = !EstaCancelado(cupom) && EhMercadoria(item) ? reg.vAliquota : 0;
        // Tests the item's cancellation but not the coupon's, because both document totals also
        // keep the ICMS of a cancelled coupon. In the other cases the value stays at its initial
        // zero.
        if (EhTributada(item) && !EstaCancelado(item))
            valor = porAliquotaPrimeiro ? AplicaAliquota(reg.vVlrFinalItem, reg.vAliquota)
                                        : ImpostoDoValor(reg.vVlrFinalItem, reg.vAliquota);
    }

    CURRENCY base = 0;
    CURRENCY aliquota = 0;
    CURRENCY valor = 0;
};

}  // namespace

// True also stands for a coupon that was skipped; only false reports a failure, on which
// GerarArquivo gives up. A cancelled coupon without items is skipped as well, as it has no line to
// declare.
bool CarregadorDocumentos::Carrega(const CCFDadosCupom& cupom) {
    // A stand-alone invoice has no COO and no printer ever registered it, so it is no printer's coupon.
    if (cupom.GetTipoOrigem() == OrigemVenda::NotaAvulsa || (EstaCancelado(cupom) && cupom.GetRefListaItem().IsEmpty()))
        return true;
    // The origin is tested as a bit against a mask of several origins. Stand-alone invoices must
    // be gone by now, since this line sends whatever reaches it to one of the two loaders.
    return (cupom.GetTipoOrigem() & kOrigensNotaConsumidor) != 0 ? CarregaNota(cupom) : CarregaCupom(cupom);
}

// The C550 comes before its C560 lines but declares totals that are known only after all items are
// read, so the lines wait in a buffer of their own. If a product cannot be read, the method
// returns before touching notas, which therefore holds whole notes only.
bool CarregadorDocumentos::CarregaNota(const CCFDadosCupom& cupom) {
    const CCFDadosCliente* consumidor = m_livro.GetConsumidor(cupom);
    if (consumidor == nullptr)
        return false;
    CCFLinhas itens;
    // The ICMS is cut per line before adding: two items with 0.7385 each give 0.73 + 0.73 = 1.46,
    // where cutting the sum 1.477 would give 1.47.
    CURRENCY mercadorias = 0, base = 0, icms = 0;
    for (const CCFDadosCupomItem& item : cupom.GetRefListaItem()) {
        const ProdutoFiscal* produto = m_livro.produtos.Le(item.GetPonteiroProdutoServicoChave());
        if (produto == nullptr)
            return false;
        const ICMSDoItem imposto(cupom, item, true);
        itens.Adiciona<Leiaute::kC560>(CamposItem(*produto, item), "VL_BC_ICMS_I"_c = imposto.base,
                                       "ALIQ_ICMS"_c = imposto.aliquota, "VL_ICMS_I"_c = imposto.valor);
        // Services and cancelled items have their C560 line by now; they are only kept out of the
        // totals.
        if (!EhMercadoria(item) || EstaCancelado(item))
            continue;
        mercadorias += item.GetVlrFinalItem();
        if (EhTributada(item)) {
            // Follows the base rule of ICMSDoItem, so the note's base equals the sum of its lines.
            if (!EstaCancelado(cupom))
                base += item.GetVlrFinalItem();
            // The note declares what its item lines add up to, each cut to the cent as its line shows it.
            icms += TruncaCentavos(imposto.valor);
        }
    }
    const _REG_CF_CUPOMPS& reg = cupom.GetDados();
    notas.Adiciona<Leiaute::kC550>(
        "CPF"_c = Cpf(consumidor->GetCnpjCpf()), "CNPJ"_c = Cnpj(consumidor->GetCnpjCpf()), "COD_MOD"_c = kModelo,
        "COD_SIT"_c = Situacao(cupom), "SER"_c = kSerie, "NUM_DOC"_c = reg.ulNumeroCOO, "DT_DOC"_c = reg.ulDataEmissao,
        "COP"_c = kOperacao, "VL_DOC"_c = reg.vVlrTotalAPagar,
        "VL_DESC"_c = reg.vVlrDescontoEspecial + reg.vVlrDescontoCondicaoPgto + reg.vVlrTotalDescontosItens,
        "VL_ACMO"_c = reg.vVlrTotalAcrescimosItens, "VL_MERC"_c = mercadorias, "VL_BC_ICMS"_c = base,
        "VL_ICMS"_c = icms);
    notas.Anexa(std::move(itens));
    return true;
}

// Writes C600, then C605 if there are rated services, then a C610 for each item, followed by its
// C615 when there is a C605. The totals come from a separate pass in GetValoresCupom, so the lines
// need no buffer as in CarregaNota. A product that fails to load leaves a partial coupon in
// cupons, which GerarArquivo then never writes.
bool CarregadorDocumentos::CarregaCupom(const CCFDadosCupom& cupom) {
    const _REG_CF_CUPOMPS& reg = cupom.GetDados();
    const CCFDadosCliente* consumidor = m_livro.GetConsumidor(cupom);
    CCFDadosEmissorECF ecf;
    if (consumidor == nullptr ||
        Failed(m_livro.dados.LeBufferEmissorECF(reg.ulPonteiroEmissorECF, &ecf, LeituraCadastro::Cabecalho)))
        return false;
    const REG_CF_SEF_VALORES_CFC600 valores = GetValoresCupom(cupom);
    // Searched by movement day, while DT_DOC shows the issue date; the COO settles which reduction
    // applies if the day has more than one. Without a summary the coupon is still declared, with
    // CRO and CRZ at 0.
    const CCFDadosMapaResumo* mapa = m_livro.GetMapaResumo(reg.ulPonteiroEmissorECF, reg.ulDataMovimentacao, reg.ulNumeroCOO);
    cupons.Adiciona<Leiaute::kC600>(
        "CPF"_c = Cpf(consumidor->GetCnpjCpf()), "CNPJ"_c = Cnpj(consumidor->GetCnpjCpf()), "COD_MOD"_c = kModelo,
        "COD_SIT"_c = Situacao(cupom), "ECF_CX"_c = ecf.GetCodigo(), "ECF_FAB"_c = ecf.GetNumeroSerial(),
        "CRO"_c = mapa != nullptr ? mapa->GetDados().ulCRO : 0, "CRZ"_c = mapa != nullptr ? mapa->GetDados().ulCRZ : 0,
        "NUM_DOC"_c = reg.ulNumeroCOO, "DT_DOC"_c = reg.ulDataEmissao, "COP"_c = kOperacao,
        "VL_DOC"_c = reg.vVlrTotalAPagar, "VL_CANC_ICMS"_c = valores.vCanceladoMercadorias,
        "VL_DESC_ICMS"_c = valores.vDescontoMercadorias, "VL_ACMO_ICMS"_c = valores.vAcrescimoMercadorias,
        "VL_OP_ISS"_c = valores.vServicosTributados, "VL_BC_ICMS"_c = valores.vBaseICMS, "VL_ICMS"_c = valores.vICMS,
        "VL_ISN"_c = valores.vIsentas, "VL_NT"_c = valores.vNaoTributadas, "VL_ST"_c = valores.vSubstituicao);
    // Decided once for the coupon, because C605 and the C615 lines must appear together or not at
    // all.
    const bool comServicos = TemServicosTributados(cupom);
    if (comServicos)
        cupons.Adiciona<Leiaute::kC605>(
            "VL_CANC_ISS"_c = valores.vCanceladoServicos, "VL_DESC_ISS"_c = valores.vDescontoServicos,
            "VL_ACMO_ISS"_c = valores.vAcrescimoServicos, "VL_BC_ISS"_c = valores.vBaseISS, "VL_ISS"_c = valores.vISS,
            "VL_ISN_ISS"_c = valores.vServicosIsentos, "VL_NT_ISS"_c = valores.vServicosNaoTributados);

    for (const CCFDadosCupomItem& item : cupom.GetRefListaItem()) {
        const ProdutoFiscal* produto = m_livro.produtos.Le(item.GetPonteiroProdutoServicoChave());
        if (produto == nullptr)
            return false;
        const _REG_CF_CUPOM_ITEMPS& dados = item.GetDados();
        // Only the item's own cancellation clears the value. Items of a cancelled coupon keep
        // theirs, as they do in GetValoresCupom.
        const CURRENCY valor = EstaCancelado(item) ? 0 : dados.vVlrFinalItem;
        // Gives the value to the one column that matches the item's situation and zero to the
        // other two; for a service or a taxed good all three are zero.
        const auto seSituacao = [&](uint8_t situacao) {
            return EhMercadoria(item) && dados.cSituacaoTributaria == situacao ? valor : 0;
        };
        const ICMSDoItem imposto(cupom, item, false);
        cupons.Adiciona<Leiaute::kC610>(CamposItem(*produto, item), "VL_BC_ICMS_I"_c = imposto.base,
                                        "ALIQ_ICMS"_c = imposto.aliquota, "VL_ICMS_I"_c = imposto.valor,
                                        "VL_ISN_I"_c = seSituacao(SituacaoTributaria::Isento),
                                        "VL_NT_I"_c = seSituacao(SituacaoTributaria::NaoTributado),
                                        "VL_ST_I"_c = seSituacao(SituacaoTributaria::Substituicao));
        // From here on goods get a C615 too, with zeros in its fields, so that each C610 of the
        // coupon has one.
        if (!comServicos)
            continue;
        const bool servico = dados.cTipoProdutoServico == TipoProdutoServico::Servico;
        const bool tributado = servico && dados.vAliquota > 0;
        // Exempt as the service part counts it: a service at rate zero that is not taxed or under substitution is no
        // exemption, and the item lines must add up to the document's.
        const bool isento = !EhMercadoria(item) && dados.cSituacaoTributaria == SituacaoTributaria::Isento;
        // A service of 80.00 at rate 5 gives base 80.00 and ISS 4.00; an exempt one of 80.00 at
        // rate zero gives base 0, ISS 0 and 80.00 as exempt.
        cupons.Adiciona<Leiaute::kC615>("VL_BC_ISS_I"_c = tributado ? valor : 0,
                                        "ALIQ_ISS"_c = servico ? dados.vAliquota : 0,
                                        "VL_ISS_I"_c = servico ? ImpostoDoValor(valor, dados.vAliquota) : 0,
                                        "VL_ISN_ISS_I"_c = isento ? valor : 0, "VL_NT_ISS_I"_c = "0");
    }
    return true;
}

}  // namespace Sef
