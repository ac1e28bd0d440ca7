// Records A300 and A350, C550 and C600: the coupons of the period, with their services in block A and their goods in
// block C. Each coupon is read once for the four of them.

#include "base/money/Moeda.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "fiscal/books/RegrasLivros.h"
#include "fiscal/books/lfpd/Campos.h"
#include "fiscal/books/lfpd/Escrituracao.h"
#include "fiscal/paf/Leituras.h"

namespace Leiaute {
namespace {

// clang-format off
constexpr auto kA300 = Delimitado("A300", {
    {"CPF", TextoLivre, 0, Opcional}, {"CNPJ", TextoLivre, 0, Opcional}, {"COD_MOD", Texto, 2}, {"COD_SIT", Numero, 2}, {"SER", Texto, 1},
    {"SUB", TextoLivre, 0, Opcional}, {"NUM_DOC", NumeroLivre}, {"DT_DOC", DataDMA}, {"COP", TextoLivre},
    {"VL_DOC", ValorComSinal}, {"VL_DESC", ValorComSinal}, {"VL_SERV", ValorComSinal}, {"VL_MAT", ValorComSinal},
    {"VL_OUT_DA", ValorComSinal}, {"VL_BC_ISS", ValorComSinal}, {"VL_ISS", ValorComSinal},
    {"COD_INF_OBS", TextoLivre, 0, Opcional},
});
// The layout fixes the order of the columns, and the values are matched to it by name.
// MontarRegistro_A350 passes them in another order, with the CNPJ ahead of the CPF for instance,
// so moving a column means changing only this table.
constexpr auto kA350 = Delimitado("A350", {
    {"CPF", TextoLivre, 0, Opcional}, {"CNPJ", TextoLivre, 0, Opcional}, {"COD_MOD", Texto, 2}, {"COD_SIT", Numero, 2}, {"ECF_CX", NumeroLivre},
    {"ECF_FAB", TextoLivre}, {"CRO", NumeroLivre}, {"CRZ", NumeroLivre}, {"NUM_DOC", NumeroLivre},
    {"DT_DOC", DataDMA}, {"COP", TextoLivre}, {"VL_DOC", ValorComSinal}, {"VL_CANC_ISS", ValorComSinal},
    {"VL_CANC_ICMS", ValorComSinal}, {"VL_CANC", ValorComSinal}, {"VL_DESC_ISS", ValorComSinal},
    {"VL_DESC_ICMS", ValorComSinal}, {"VL_DESC", ValorComSinal}, {"VL_ACMO_ISS", ValorComSinal},
    {"VL_ACMO_ICMS", ValorComSinal}, {"VL_ACMO", ValorComSinal}, {"VL_SERV", ValorComSinal},
    {"VL_ISS", ValorComSinal}, {"VL_MAT", ValorComSinal}, {"VL_SUB", ValorComSinal}, {"VL_OUT", ValorComSinal},
});
// MontarRegistro_C550 gives no SUB and no COD_INF_OBS, which is why both are Opcional.
constexpr auto kC550 = Delimitado("C550", {
    {"CPF", TextoLivre, 0, Opcional}, {"CNPJ", TextoLivre, 0, Opcional}, {"COD_MOD", Texto, 2}, {"COD_SIT", Numero, 2}, {"SER", Texto, 1},
    {"SUB", TextoLivre, 0, Opcional}, {"NUM_DOC", NumeroLivre}, {"DT_DOC", DataDMA}, {"VL_DOC", ValorComSinal},
    {"VL_DESC", ValorComSinal}, {"VL_MERC", ValorComSinal}, {"VL_BC_ICMS", ValorComSinal},
    {"VL_ICMS", ValorComSinal}, {"COD_INF_OBS", TextoLivre, 0, Opcional},
});
// The columns from VL_CANC to VL_ACMO that CamposSomas fills must keep the same names here and in
// kA350.
constexpr auto kC600 = Delimitado("C600", {
    {"CPF", TextoLivre, 0, Opcional}, {"CNPJ", TextoLivre, 0, Opcional}, {"COD_MOD", Texto, 2}, {"COD_SIT", Numero, 2}, {"ECF_CX", NumeroLivre},
    {"ECF_FAB", TextoLivre}, {"CRO", NumeroLivre}, {"CRZ", NumeroLivre}, {"NUM_DOC", NumeroLivre},
    {"DT_DOC", DataDMA}, {"VL_DOC", ValorComSinal}, {"VL_CANC_ISS", ValorComSinal},
    {"VL_CANC_ICMS", ValorComSinal}, {"VL_CANC", ValorComSinal}, {"VL_DESC_ISS", ValorComSinal},
    {"VL_DESC_ICMS", ValorComSinal}, {"VL_DESC", ValorComSinal}, {"VL_ACMO_ISS", ValorComSinal},
    {"VL_ACMO_ICMS", ValorComSinal}, {"VL_ACMO", ValorComSinal}, {"VL_ISS", ValorComSinal},
    {"VL_BC_ICMS", ValorComSinal}, {"VL_ICMS", ValorComSinal}, {"VL_ISENTAS", ValorComSinal},
    {"VL_NT", ValorComSinal}, {"VL_ST", ValorComSinal},
});
// clang-format on

}  // namespace
}  // namespace Leiaute

namespace Lfpd {
namespace {

// The model tells the records apart: 3A goes to A300, 02 to C550, and 2D to both records of the
// fiscal printers, A350 and C600.
constexpr std::string_view kModeloNotaServico = "3A";
constexpr std::string_view kModeloNotaConsumidor = "02";
constexpr std::string_view kModeloCupom = "2D";
constexpr std::string_view kSerieUnica = "U";
// The builders need the header for the totals and the items for the split between services and
// goods, so both parts are read.
constexpr uint32_t kPartes = LeituraCupom::Cabecalho | LeituraCupom::Itens;

// The starting point of the search for a nature: its empty CFOP makes BuscaNatureza take the first
// item's. It lives as long as the program, so a pointer to it stays valid.
const CCFDadosNaturezaOperacao kSemNatureza;

// Cut to the cent after each addition, as the printers' totalisers are.
void Soma(CURRENCY& soma, CURRENCY parcela) {
    // Truncating at each step gives another result than truncating the final sum: 1.006 added
    // twice gives 1.00 and then 2.00, while 2.012 cut once would give 2.01.
    soma = TruncaCentavos(soma + parcela);
}

// A350 and C600 treat whatever is not a product as a service, while A300 asks for the service type
// by name. A new type of item would therefore enter the first two and not the third.
bool EhProduto(const CCFDadosCupomItem& item) {
    return item.GetTipoProdutoServico() == TipoProdutoServico::Produto;
}

SituacaoDocumento Situacao(const CCFDadosCupom& cupom) {
    // Reflects the coupon as a whole: a valid coupon with some cancelled items is still Regular.
    return EstaCancelado(cupom) ? SituacaoDocumento::Cancelado : SituacaoDocumento::Regular;
}

// The sums of one coupon that records A350 and C600 share.
struct SomasECF {
    // Not filled by SomasDoCupom. The two builders add to it while they go through the items: A350
    // takes the item's total value, C600 its final value.
    CURRENCY cancelados = 0;
    CURRENCY descontoServicos = 0;
    CURRENCY descontoProdutos = 0;
    // Comes from the coupon's header, so it is not the sum of the two discounts above, which are
    // built up item by item.
    CURRENCY descontoCupom = 0;
    CURRENCY acrescimoServicos = 0;
    CURRENCY acrescimoProdutos = 0;
    CURRENCY acrescimoCupom = 0;
};

// Fills only the totals of the coupon, from its header; the ones for services and goods stay 0
// until SomaAjustes. With a special discount of 1.00, one of 2.00 for the payment condition and
// 3.50 on the items, descontoCupom becomes 6.50. The flag decides whether the items' surcharges
// join the one of the payment condition.
SomasECF SomasDoCupom(const CCFDadosCupom& cupom, bool comAcrescimosDosItens) {
    const _REG_CF_CUPOMPS& reg = cupom.GetDados();
    SomasECF somas;
    Soma(somas.descontoCupom, reg.vVlrDescontoEspecial);
    Soma(somas.descontoCupom, reg.vVlrDescontoCondicaoPgto);
    Soma(somas.descontoCupom, reg.vVlrTotalDescontosItens);
    Soma(somas.acrescimoCupom, reg.vVlrAcrescimosCondicaoPagto);
    if (comAcrescimosDosItens)
        Soma(somas.acrescimoCupom, reg.vVlrTotalAcrescimosItens);
    return somas;
}

// Of the item and of its share of the coupon's.
void SomaAjustes(SomasECF& somas, const CCFDadosCupomItem& item) {
    const _REG_CF_CUPOM_ITEMPS& reg = item.GetDados();
    const bool produto = EhProduto(item);
    // The two parts are added before the cut, so that their fractions count together: 1.005 and
    // 0.005 give 1.01, while cutting each one would give 1.00.
    Soma(produto ? somas.descontoProdutos : somas.descontoServicos, reg.vVlrTotalDesconto + reg.vVlrDescontoRateio);
    Soma(produto ? somas.acrescimoProdutos : somas.acrescimoServicos, reg.vVlrTotalAcrescimo + reg.vVlrAcrescimoRateio);
}

// The names must exist in kA350 and in kC600, since both builders pass this tuple on whole.
auto CamposSomas(const SomasECF& somas) {
    return std::tuple("VL_CANC"_c = somas.cancelados, "VL_DESC_ISS"_c = somas.descontoServicos,
                      "VL_DESC_ICMS"_c = somas.descontoProdutos, "VL_DESC"_c = somas.descontoCupom,
                      "VL_ACMO_ISS"_c = somas.acrescimoServicos, "VL_ACMO_ICMS"_c = somas.acrescimoProdutos,
                      "VL_ACMO"_c = somas.acrescimoCupom);
}

// Takes references, so the callers check both pointers for null first. On a day without a summary
// the map is the all-zero one, and CRO and CRZ come out as 0.
auto CamposECF(const CCFDadosEmissorECF& ecf, const CCFDadosMapaResumo& mapa) {
    return std::tuple("COD_MOD"_c = kModeloCupom, "ECF_CX"_c = ecf.GetDados().usNroCaixa,
                      "ECF_FAB"_c = ecf.GetNumeroSerial(), "CRO"_c = mapa.GetCRO(), "CRZ"_c = mapa.GetCRZ());
}

// Turns one coupon at a time into its records and appends them to the lists of Documentos. It
// keeps only references, so the Escrituracao and the Documentos must outlive it.
class Cupons {
public:
    Cupons(Escrituracao& livro, Documentos& documentos) : m_livro(livro), m_documentos(documentos) {}

    bool Visita(const CCFDadosCupom& cupom) {
        // The origin chooses the pair of records: sales from the two screens give A300 and C550,
        // the remaining ones A350 and C600. Each pair covers services first and goods second, and
        // a coupon with both kinds of item yields both records. False means that a read failed,
        // not that the coupon had nothing to declare.
        switch (cupom.GetTipoOrigem()) {
            case OrigemVenda::TelaRVM:
            case OrigemVenda::TelaCupom: return MontarRegistro_A300(cupom) && MontarRegistro_C550(cupom);
            // Gives true without a record, so that this origin is passed over and does not fail
            // the file.
            case OrigemVenda::NotaAvulsa: return true;
            default: return MontarRegistro_A350(cupom) && MontarRegistro_C600(cupom);
        }
    }

private:
    bool MontarRegistro_A300(const CCFDadosCupom& cupom);
    bool MontarRegistro_A350(const CCFDadosCupom& cupom);
    bool MontarRegistro_C550(const CCFDadosCupom& cupom);
    bool MontarRegistro_C600(const CCFDadosCupom& cupom);

    // The first nature of the items that has a CFOP.
    void BuscaNatureza(const CCFDadosNaturezaOperacao*& natureza, const CCFDadosCupom& cupom,
                       const CCFDadosCupomItem& item) {
        // Once a nature with a CFOP is held, later items no longer change it. If none has one, the
        // nature of the last item asked for remains. The pointer leads into a std::map of the
        // Escrituracao, whose elements do not move when others are added.
        if (natureza->GetCFOP().empty())
            natureza = &m_livro.GetNaturezaOperacao(item.GetDados().usPonteiroTalvoCFOP, cupom.GetDataEmissao());
    }

    // The coupon records carry the buyer's CNPJ or CPF and no participant code, so the customer is
    // only consulted here, where the invoices cite it. Null makes the calling builder fail.
    const CCFDadosCliente* Comprador(const CCFDadosCupom& cupom) {
        return m_livro.cadastros.GetCliente(cupom.GetPonteiroCliente(), Uso::Consulta);
    }

    Escrituracao& m_livro;
    Documentos& m_documentos;
};

bool Cupons::MontarRegistro_A300(const CCFDadosCupom& cupom) {
    const _REG_CF_CUPOMPS& reg = cupom.GetDados();
    CURRENCY servicos = 0;
    CURRENCY iss = 0;
    bool temServico = false;
    const CCFDadosNaturezaOperacao* natureza = &kSemNatureza;
    for (const CCFDadosCupomItem& item : cupom.GetRefListaItem()) {
        // Leaves out goods and cancelled items. Only the item's own cancellation is tested; that
        // of the coupon shows in COD_SIT.
        if (EstaCancelado(item) || item.GetTipoProdutoServico() != TipoProdutoServico::Servico)
            continue;
        temServico = true;
        servicos += item.GetVlrFinalItem();
        iss += item.GetVlrAliquota();
        BuscaNatureza(natureza, cupom, item);
    }
    // A coupon without a valid service is a success without a record, and it ends here before the
    // printer and the customer are read.
    if (!temServico)
        return true;
    const CCFDadosCliente* cliente = nullptr;
    // No column of A300 comes from the printer, yet a printer that cannot be read fails the
    // record. The customer is looked up only after that succeeds.
    if (m_livro.GetEmissorECF(reg.ulPonteiroEmissorECF) == nullptr || (cliente = Comprador(cupom)) == nullptr)
        return false;
    m_documentos.cuponsServico.Adiciona<Leiaute::kA300>(
        CamposCnpjCpf(cliente->GetCnpjCpf()), "COD_MOD"_c = kModeloNotaServico, "COD_SIT"_c = Situacao(cupom),
        "SER"_c = kSerieUnica, "NUM_DOC"_c = reg.ulNumeroCOO, "DT_DOC"_c = reg.ulDataMovimentacao,
        "COP"_c = natureza->GetCFPS(), "VL_DOC"_c = reg.vVlrTotalAPagar,
        "VL_DESC"_c = reg.vVlrDescontoEspecial + reg.vVlrDescontoCondicaoPgto + reg.vVlrTotalDescontosItens,
        "VL_SERV"_c = servicos, "VL_MAT"_c = 0_cy, "VL_OUT_DA"_c = 0_cy, "VL_BC_ISS"_c = servicos, "VL_ISS"_c = iss);
    return true;
}

bool Cupons::MontarRegistro_A350(const CCFDadosCupom& cupom) {
    const _REG_CF_CUPOMPS& reg = cupom.GetDados();
    SomasECF somas = SomasDoCupom(cupom, true);
    CURRENCY impostoServicosCancelados = 0;
    CURRENCY impostoProdutosCancelados = 0;
    CURRENCY servicos = 0;
    CURRENCY iss = 0;
    bool temServico = false;
    const CCFDadosNaturezaOperacao* natureza = &kSemNatureza;
    // Goes through the goods too, because A350 also states their discounts, surcharges and
    // cancellations. For a valid service of 50.00 with 2.50 of ISS and a cancelled product of
    // 30.00 with 5.40 of ICMS, VL_SERV is 50.00, VL_ISS 2.50, VL_CANC_ICMS 5.40 and VL_CANC 30.00.
    for (const CCFDadosCupomItem& item : cupom.GetRefListaItem()) {
        // Cancelling the coupon cancels all its items, whatever each one says of itself.
        const bool cancelado = EstaCancelado(cupom) || EstaCancelado(item);
        SomaAjustes(somas, item);
        if (EhProduto(item)) {
            if (cancelado)
                Soma(impostoProdutosCancelados, item.GetVlrAliquota());
        } else {
            // Set for a cancelled service as well, so a coupon whose services were all cancelled
            // still gets its A350, with VL_SERV and VL_ISS at 0.
            temServico = true;
            BuscaNatureza(natureza, cupom, item);
            if (cancelado) {
                // The tax of the cancelled service goes here; its value goes into somas.cancelados
                // below.
                Soma(impostoServicosCancelados, item.GetVlrAliquota());
            } else {
                Soma(servicos, item.GetVlrFinalItem());
                Soma(iss, item.GetVlrAliquota());
            }
        }
        if (cancelado)
            Soma(somas.cancelados, item.GetVlrTotalItem());
    }
    // A coupon of goods alone has no A350. The sums made so far are dropped, and C600 works out
    // its own.
    if (!temServico)
        return true;
    // Each lookup runs only when the one before it gave a result, so the single test of the
    // customer below covers the printer, the summary and the customer.
    const CCFDadosEmissorECF* ecf = m_livro.GetEmissorECF(reg.ulPonteiroEmissorECF);
    const CCFDadosMapaResumo* mapa =
        ecf == nullptr ? nullptr : m_livro.GetMapaResumo(reg.ulPonteiroEmissorECF, reg.ulDataMovimentacao, reg.ulNumeroCOO);
    const CCFDadosCliente* cliente = mapa == nullptr ? nullptr : Comprador(cupom);
    if (cliente == nullptr)
        return false;
    m_documentos.ecfServico.Adiciona<Leiaute::kA350>(
        CamposCnpjCpf(cliente->GetCnpjCpf()), CamposECF(*ecf, *mapa), CamposSomas(somas), "COD_SIT"_c = Situacao(cupom),
        "NUM_DOC"_c = reg.ulNumeroCOO, "DT_DOC"_c = reg.ulDataEmissao, "COP"_c = Digitos(natureza->GetCFPS()),
        "VL_DOC"_c = reg.vVlrTotalAPagar, "VL_CANC_ISS"_c = impostoServicosCancelados,
        "VL_CANC_ICMS"_c = impostoProdutosCancelados, "VL_SERV"_c = servicos, "VL_ISS"_c = iss, "VL_MAT"_c = 0_cy,
        "VL_SUB"_c = 0_cy, "VL_OUT"_c = 0_cy);
    return true;
}

bool Cupons::MontarRegistro_C550(const CCFDadosCupom& cupom) {
    const _REG_CF_CUPOMPS& reg = cupom.GetDados();
    // Tested before the items, so a printer that cannot be read fails the coupon even when it has
    // no goods.
    if (m_livro.GetEmissorECF(reg.ulPonteiroEmissorECF) == nullptr)
        return false;
    CURRENCY mercadorias = 0;
    CURRENCY tributadas = 0;
    CURRENCY icms = 0;
    bool temProduto = false;
    for (const CCFDadosCupomItem& item : cupom.GetRefListaItem()) {
        if (EstaCancelado(item) || !EhProduto(item))
            continue;
        temProduto = true;
        // VL_MERC takes all the valid goods, the tax base only the taxed ones. With a taxed
        // product of 100.00 bearing 18.00 of ICMS and an exempt one of 40.00, VL_MERC is 140.00,
        // VL_BC_ICMS 100.00 and VL_ICMS 18.00.
        Soma(mercadorias, item.GetVlrFinalItem());
        // An exempt, untaxed or substituted product bears no ICMS of this sale, whatever rate it states.
        if (item.GetSituacaoTributaria() == SituacaoTributaria::Tributado) {
            Soma(tributadas, item.GetVlrFinalItem());
            Soma(icms, item.GetVlrAliquota());
        }
    }
    if (!temProduto)
        return true;
    const CCFDadosCliente* cliente = Comprador(cupom);
    if (cliente == nullptr)
        return false;
    // Only descontoCupom is used from these sums. C550 has no column for surcharges, so the flag
    // makes no difference to it.
    const SomasECF somas = SomasDoCupom(cupom, false);
    m_documentos.cuponsProduto.Adiciona<Leiaute::kC550>(
        CamposCnpjCpf(cliente->GetCnpjCpf()), "COD_MOD"_c = kModeloNotaConsumidor, "COD_SIT"_c = Situacao(cupom),
        "SER"_c = kSerieUnica, "NUM_DOC"_c = reg.ulNumeroCOO, "DT_DOC"_c = reg.ulDataEmissao,
        "VL_DOC"_c = reg.vVlrTotalAPagar, "VL_DESC"_c = somas.descontoCupom, "VL_MERC"_c = mercadorias,
        "VL_BC_ICMS"_c = tributadas, "VL_ICMS"_c = icms);
    return true;
}

bool Cupons::MontarRegistro_C600(const CCFDadosCupom& cupom) {
    const _REG_CF_CUPOMPS& reg = cupom.GetDados();
    const CCFDadosEmissorECF* ecf = m_livro.GetEmissorECF(reg.ulPonteiroEmissorECF);
    const CCFDadosMapaResumo* mapa =
        ecf == nullptr ? nullptr : m_livro.GetMapaResumo(reg.ulPonteiroEmissorECF, reg.ulDataMovimentacao, reg.ulNumeroCOO);
    // Covers the printer and the summary together. A day without a summary does not end here,
    // since GetMapaResumo then gives an all-zero one; null stands for a failed read.
    if (mapa == nullptr)
        return false;
    SomasECF somas = SomasDoCupom(cupom, false);
    CURRENCY servicosCancelados = 0;
    CURRENCY produtosCancelados = 0;
    CURRENCY iss = 0;
    CURRENCY tributadas = 0;
    CURRENCY icms = 0;
    CURRENCY isentas = 0;
    CURRENCY naoTributadas = 0;
    CURRENCY substituicao = 0;
    bool temProduto = false;
    for (const CCFDadosCupomItem& item : cupom.GetRefListaItem()) {
        const bool cancelado = EstaCancelado(cupom) || EstaCancelado(item);
        // The final value serves valid and cancelled items alike, so here the cancelled columns
        // hold values, where those of A350 split by tax hold the tax.
        const CURRENCY valor = item.GetVlrFinalItem();
        SomaAjustes(somas, item);
        if (EhProduto(item)) {
            temProduto = true;
            if (cancelado) {
                Soma(produtosCancelados, valor);
            } else {
                // Each valid product enters exactly one of the four totals, by its tax status. The
                // default branch takes the taxed ones and whatever status the other cases do not
                // name, and it alone adds ICMS.
                switch (item.GetSituacaoTributaria()) {
                    case SituacaoTributaria::Substituicao: Soma(substituicao, valor); break;
                    case SituacaoTributaria::Isento: Soma(isentas, valor); break;
                    case SituacaoTributaria::NaoTributado: Soma(naoTributadas, valor); break;
                    default: Soma(tributadas, valor); Soma(icms, item.GetVlrAliquota());
                }
            }
        } else if (cancelado) {
            Soma(servicosCancelados, valor);
        } else {
            // Only the ISS of a valid service is kept here; its value is declared in VL_SERV of
            // A350.
            Soma(iss, item.GetVlrAliquota());
        }
        // Adds each cancelled item a second time, to the overall total: a cancelled product of
        // 20.00 and a cancelled service of 5.00 give VL_CANC_ICMS 20.00, VL_CANC_ISS 5.00 and
        // VL_CANC 25.00.
        if (cancelado)
            Soma(somas.cancelados, valor);
    }
    // Reached by coupons of services alone, which only A350 declares. The customer is not looked
    // up for them.
    if (!temProduto)
        return true;
    const CCFDadosCliente* cliente = Comprador(cupom);
    if (cliente == nullptr)
        return false;
    m_documentos.ecfProduto.Adiciona<Leiaute::kC600>(
        CamposCnpjCpf(cliente->GetCnpjCpf()), CamposECF(*ecf, *mapa), CamposSomas(somas), "COD_SIT"_c = Situacao(cupom),
        "NUM_DOC"_c = reg.ulNumeroCOO, "DT_DOC"_c = reg.ulDataEmissao, "VL_DOC"_c = reg.vVlrTotalAPagar,
        "VL_CANC_ISS"_c = servicosCancelados, "VL_CANC_ICMS"_c = produtosCancelados, "VL_ISS"_c = iss,
        "VL_BC_ICMS"_c = tributadas, "VL_ICMS"_c = icms, "VL_ISENTAS"_c = isentas, "VL_NT"_c = naoTributadas,
        "VL_ST"_c = substituicao);
    return true;
}

}  // namespace

bool MontarCupons(Escrituracao& livro, Documentos& documentos) {
    // Coupons are chosen by movement date, while A350, C550 and C600 write the issue date in
    // DT_DOC, so the two may differ near the ends of the period.
    const _REG_CF_FILTRO_CUPOMPS filtro{.ulDataMovimentacaoInicial = livro.dataInicial,
                                        .ulDataMovimentacaoFinal = livro.dataFinal,
                                        .ulPonteiroFilial = livro.ponteiroFilial};
    Cupons cupons(livro, documentos);
    return ParaCadaCupom(livro.dados, filtro, kPartes,
                         [&](const CCFDadosCupom& cupom) { return cupons.Visita(cupom); });
}

}  // namespace Lfpd
