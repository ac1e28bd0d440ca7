/*
 * Lists, for each printer in m_emissores, the reductions (R02, R03), the coupons (H2, R04, R05,
 * R07) and the other documents of the log (R06), and closes with an R01 if the printer had
 * movement. AdicionaLinhasHeR makes one MovimentoDoECF for each printer; they all add to the same
 * LinhasDosECFs, so that the file has its records grouped by type and not by printer. Nothing
 * reaches m_linhas unless every printer succeeded. m_produtos, m_filial and m_emissores have to be
 * ready before the call.
 */
#include "base/IdentidadePAF.h"
#include "base/settings/CFAcessoRegistry.h"
#include "base/text/Formata.h"
#include "base/text/LimpezaTexto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "fiscal/paf/CFGeradorArquivoRegistrosPAF.h"
#include "fiscal/paf/CamposPAF.h"

namespace Leiaute {
namespace {

// clang-format off
constexpr auto kH2 = Fixo("H2", {
    {"Credenciadora", TextoZeros, 14, Opcional},
    {"Série", Texto, 20}, {"MF adicional", Letra, 1}, {"Tipo de ECF", Texto, 7}, {"Marca", Texto, 20}, {"Modelo", Texto, 20},
    {"COO", Numero, 9}, {"CCF", Numero, 9}, {"Troco", Valor, 13}, {"Data", Data, 8}, {"CPF/CNPJ", TextoZeros, 14},
    {"Título", TextoZeros, 7, Opcional}, {"Entidade", TextoZeros, 14, Opcional},
});
// Credenciadora, Título and Entidade get no value from AdicionaLinhasH2, which Opcional allows.
static_assert(kH2.Largura() == 158);

constexpr auto kR01 = Fixo("R01", {
    {"Série", Texto, 20, Chave}, {"MF adicional", Letra, 1}, {"Tipo de ECF", Texto, 7}, {"Marca", Texto, 20},
    {"Modelo", Texto, 20}, {"Versão do SB", Texto, 10}, {"Data do SB", Data, 8}, {"Hora do SB", Hora, 6},
    {"Caixa", Numero, 3}, {"CNPJ", TextoZeros, 14}, {"IE", Texto, 14},
    {"CNPJ da desenvolvedora", Texto, 14}, {"IE da desenvolvedora", Texto, 14}, {"IM da desenvolvedora", TextoZeros, 14},
    {"Desenvolvedora", Texto, 40}, {"Programa", Texto, 40}, {"Versão", Texto, 10}, {"MD5", Texto, 32},
    {"Início", Data, 8}, {"Fim", Data, 8}, {"ER-PAF-ECF", Texto, 4},
});
// The fields add up to 307; the type has three letters here, not two, hence 310.
static_assert(kR01.Largura() == 310);

constexpr auto kR02 = Fixo("R02", {
    {"Série", Texto, 20, Chave}, {"MF adicional", Letra, 1}, {"Modelo", Texto, 20}, {"Usuário", Numero, 2, Chave},
    {"CRZ", Numero, 6, Chave}, {"COO", Numero, 9}, {"CRO", Numero, 6, Chave},
    {"Movimento", Data, 8}, {"Data", Data, 8}, {"Hora", Hora, 6}, {"Venda bruta", Valor, 14}, {"Desconto de ISSQN", Letra, 1},
});
static_assert(kR02.Largura() == 104);

// Série, Usuário and CRZ lead the key as they do in the R02, and Totalizador then orders the
// totals within one reduction.
constexpr auto kR03 = Fixo("R03", {
    {"Série", Texto, 20, Chave}, {"MF adicional", Letra, 1}, {"Modelo", Texto, 20}, {"Usuário", Numero, 2, Chave},
    {"CRZ", Numero, 6, Chave}, {"Totalizador", Texto, 7, Chave}, {"Valor", Valor, 13},
});
static_assert(kR03.Largura() == 72);

constexpr auto kR04 = Fixo("R04", {
    {"Série", Texto, 20, Chave}, {"MF adicional", Letra, 1}, {"Modelo", Texto, 20}, {"Usuário", Numero, 2, Chave},
    {"CCF", Numero, 9, Chave}, {"COO", Numero, 9}, {"Data", Data, 8}, {"Subtotal", Valor, 14},
    {"Desconto", Valor, 13}, {"Tipo de desconto", Letra, 1}, {"Acréscimo", Valor, 13}, {"Tipo de acréscimo", Letra, 1},
    {"Total", Valor, 14}, {"Cancelado", Letra, 1}, {"Acréscimo cancelado", Numero, 13, Opcional}, {"Ordem", Letra, 1},
    {"Nome", Texto, 40}, {"CPF/CNPJ", TextoZeros, 14},
});
static_assert(kR04.Largura() == 197);

// COO comes before CCF here and after it in the R04. Contadores serves both because values go to
// fields by name.
constexpr auto kR05 = Fixo("R05", {
    {"Série", Texto, 20, Chave}, {"MF adicional", Letra, 1}, {"Modelo", Texto, 20}, {"Usuário", Numero, 2, Chave},
    {"COO", Numero, 9}, {"CCF", Numero, 9, Chave}, {"Item", Numero, 3, Chave},
    {"Código", Texto, 14}, {"Descrição", Texto, 100}, {"Quantidade", Valor, 7}, {"Unidade", Texto, 3},
    {"Unitário", Valor, 8}, {"Desconto", Valor, 8}, {"Acréscimo", Valor, 8}, {"Total", Valor, 14},
    {"Totalizador", Texto, 7}, {"Cancelado", Letra, 1}, {"Quantidade cancelada", Numero, 7, Opcional},
    {"Valor cancelado", Numero, 13, Opcional}, {"Acréscimo cancelado", Numero, 13, Opcional},
    {"IAT", Letra, 1}, {"IPPT", Letra, 1}, {"Casas da quantidade", Numero, 1}, {"Casas do unitário", Numero, 1},
});
static_assert(kR05.Largura() == 274);

constexpr auto kR06 = Fixo("R06", {
    {"Série", Texto, 20, Chave}, {"MF adicional", Letra, 1}, {"Modelo", Texto, 20}, {"Usuário", Numero, 2, Chave},
    {"COO", Numero, 9, Chave}, {"GNF", Numero, 6}, {"GRG", Numero, 6}, {"CDC", Numero, 4},
    {"Denominação", Texto, 2}, {"Data", Data, 8}, {"Hora", Hora, 6},
});
static_assert(kR06.Largura() == 87);

constexpr auto kR07 = Fixo("R07", {
    {"Série", Texto, 20, Chave}, {"MF adicional", Letra, 1}, {"Modelo", Texto, 20}, {"Usuário", Numero, 2, Chave},
    {"COO", Numero, 9, Chave}, {"CCF", Numero, 9}, {"GNF", Numero, 6, Opcional},
    {"Meio", Texto, 15}, {"Pago", Valor, 13}, {"Estorno", Letra, 1}, {"Estornado", Valor, 13},
});
static_assert(kR07.Largura() == 112);
// clang-format on

}  // namespace
}  // namespace Leiaute

namespace {

// Which of the printer's successive owners the shop is.
constexpr int kUsuarioDoECF = 1;

// These are what the two-character Denominação field prints. AdicionaLinhasR06 also compares with
// them to decide whether GRG or CDC is filled, so a new kind with a counter of its own needs a
// change there too.
constexpr std::string_view kComprovanteNaoFiscal = "CN";
constexpr std::string_view kRelatorioGerencial = "RG";
constexpr std::string_view kComprovanteCredito = "CC";

// The kinds of the log that the file lists as other documents. A cheque withdrawal is none of them.
bool EhLogCOO_CN(uint16_t operacao) {
    using namespace TipoOperacao;
    return operacao == AberturaDia || operacao == Suprimento || operacao == Sangria || operacao == ComprovanteVinculado;
}
bool EhLogCOO_RG(uint16_t operacao) {
    using namespace TipoOperacao;
    // Depends on the numeric order of TipoOperacao: a kind whose value falls between these two
    // counts as a report without being named here.
    return (operacao >= RelatorioGerencial && operacao <= RelatorioPromissoria) || operacao == RelatorioDAVOS;
}
bool EhLogCOO_CC(uint16_t operacao) {
    return operacao == TipoOperacao::ComprovanteCredito;
}

// Empty for an operation that the file leaves out.
std::string_view GetDenominacaoLogCOO(uint16_t operacao) {
    return EhLogCOO_CN(operacao)   ? kComprovanteNaoFiscal
           : EhLogCOO_RG(operacao) ? kRelatorioGerencial
           : EhLogCOO_CC(operacao) ? kComprovanteCredito
                                   : "";
}

// Beside the ICMS and ISSQN lists it adds 13 entries for every summary, even when they are zero:
// 12 fixed totals and one for the non-fiscal operations. A summary with 3 ICMS and 1 ISSQN
// totalizers therefore gives 3 + 1 + 13 = 17 lines R03.
CCFArray<CCFDadosMapaResumoTotalizador> GetTotalizadoresMapaResumo(const CCFDadosMapaResumo& resumo) {
    CCFArray<CCFDadosMapaResumoTotalizador> lista = resumo.GetListaTotalizadorICMS();
    lista.AdicionaLista(resumo.GetRefListaTotalizadorISSQN());
    const auto adiciona = [&](uint8_t tipo, CURRENCY valor) {
        // Add gives the index of the new entry, through which its record is filled. Each of these
        // types has a single entry, hence the sequence 1, which matters because the R03 asks for
        // codes numbered by sequence.
        lista[lista.Add({})].GetDados() = {.vValor = valor, .ucSequencia = 1, .ucTipo = tipo};
    };
    using namespace TipoTotalizador;
    const _REG_CF_MAPA_RESUMOPS& reg = resumo.GetDados();
    adiciona(AcrescimoICMS, reg.vTotalizadorAcrescimoICMS);
    adiciona(AcrescimoISSQN, reg.vTotalizadorAcrescimoISSQN);
    adiciona(DescontoICMS, reg.vTotalizadorDescontoICMS);
    adiciona(DescontoISSQN, reg.vTotalizadorDescontoISSQN);
    adiciona(CancelamentoICMS, reg.vTotalizadorCancelamentoICMS);
    adiciona(CancelamentoISSQN, reg.vTotalizadorCancelamentoISSQN);
    adiciona(IsencaoICMS, reg.vTotalizadorIsencaoICMS);
    adiciona(IsencaoISSQN, reg.vTotalizadorIsencaoISSQN);
    adiciona(SubstituicaoICMS, reg.vTotalizadorSubstituicaoICMS);
    adiciona(SubstituicaoISSQN, reg.vTotalizadorSubstituicaoISSQN);
    adiciona(NaoIncidenciaICMS, reg.vTotalizadorNaoIncidenciaICMS);
    adiciona(NaoIncidenciaISSQN, reg.vTotalizadorNaoIncidenciaISSQN);

    // The separate non-fiscal totals become a single entry, which is 0 when the list is empty.
    CURRENCY naoFiscais = 0;
    for (const CCFDadosMapaResumoTotalizador& totalizador : resumo.GetRefListaTotalizadorNF())
        naoFiscais += totalizador.GetDados().vValor;
    adiciona(OperacaoNaoFiscal, naoFiscais);
    return lista;
}

// Code "01", situation 'T' and a rate of 18.00 give 01T1800, the full 7 characters of Totalizador:
// dividing by 0.01 turns the rate into 1800, and a rate of 5.00 into 500, written 0500. A
// situation without a rate gives its letter and a 1, such as F1.
std::string GetCodigoTotalizador(const _REG_CF_CUPOM_ITEMPS& item) {
    const std::string situacao(1, static_cast<char>(item.cSituacaoTributaria));
    return TemAliquota(item.cSituacaoTributaria)
               ? Formata("%02s%s%04d", item.szCodigoAliquota, situacao, item.vAliquota / 0.01_cy)
               : situacao + "1";
}

bool EstaCancelado(const _REG_CF_CUPOMPS& cupom) {
    return (cupom.cSituacao & SituacaoCupom::Cancelado) != 0;
}

// What the coupon's cards gave back, wherever the till took them among its forms. A coupon marked so whose cards gave
// nothing back declares the change of its first form.
CURRENCY TrocoNoCartao(const CCFDadosCupom& cupom) {
    CURRENCY troco = 0;
    for (const CCFDadosCupomPagamento& pagamento : cupom.GetRefListaPagamento()) {
        for (const CCFDadosCupomFormaPagamento& usada : pagamento.GetRefListaFormaPagamento()) {
            const _REG_CF_CUPOM_FORMA_PAGAMENTOPS& forma = usada.GetDados();
            // Two cards, 100 paid for 80 due and 60 paid for 50, give 20 + 10 = 30. A form paid at
            // or below what was due adds nothing, and does not take away from the others.
            if (usada.GetTipoPagamento() == TipoPagamento::TEF && forma.vVlrPago > forma.vVlrAPagar)
                troco += forma.vVlrPago - forma.vVlrAPagar;
        }
    }
    // A coupon without payments, or whose first payment has no forms, ends here with 0, so the
    // reads at index 0 below have something to find. Otherwise the first form decides, whatever
    // its type: 50 paid for 42 due gives 8.
    if (troco != 0 || cupom.GetQuantidadePagamento() == 0 ||
        cupom.GetRefPagamento(0).GetQuantidadeFormaPagamento() == 0)
        return troco;
    const _REG_CF_CUPOM_FORMA_PAGAMENTOPS& forma = cupom.GetRefPagamento(0).GetRefFormaPagamento(0).GetDados();
    return forma.vVlrPago - forma.vVlrAPagar;
}

// One set for all the printers, so GetMovimento says something about a single printer only as the
// difference between two readings, before and after its lines are added.
struct LinhasDosECFs {
    CCFLinhas h2, r01, r02, r03, r04, r05, r06, r07;

    // Any other line of a printer comes with one of these.
    int64_t GetMovimento() const { return r02.GetQuantidade() + r04.GetQuantidade() + r06.GetQuantidade(); }
};

// The lines of one printer in the period.
struct MovimentoDoECF {
    void AdicionaLinhasR01(const CCFDadosFilial& estabelecimento);
    bool AdicionaLinhasR02eR03();
    bool AdicionaLinhasDosCupons();
    bool AdicionaLinhasR06();

    void AdicionaLinhasH2(const CCFDadosCupom& cupom, const Comprador& comprador);
    void AdicionaLinhasR04(const _REG_CF_CUPOMPS& cupom, const Comprador& comprador);
    bool AdicionaLinhasR05(const CCFDadosCupom& cupom);
    bool AdicionaLinhasR07(const CCFDadosCupom& cupom);

    // Opens the lines R02 to R07. The H2 and the R01 use CamposECFCompletos instead, because their
    // layouts also ask for the printer's type and brand.
    auto Emissor() const { return std::tuple_cat(CamposECF(ecf), std::tuple("Usuário"_c = kUsuarioDoECF)); }
    static auto Contadores(const _REG_CF_CUPOMPS& cupom) {
        return std::tuple("COO"_c = cupom.ulNumeroCOO, "CCF"_c = cupom.ulNumeroCCF);
    }

    // The references are to objects of AdicionaLinhasHeR and of the generator, so a MovimentoDoECF
    // must not outlive that call. It is filled by position there: a new field has to go in the
    // same place in both.
    CCFBufferDados& dados;
    CCFProdutosFiscais& produtos;
    uint32_t filial;
    Periodo periodo;
    const CCFDadosEmissorECF& ecf;
    LinhasDosECFs& linhas;
};

// clang-format off
void MovimentoDoECF::AdicionaLinhasR01(const CCFDadosFilial& estabelecimento) {
    using Leiaute::RemoveMascara;
    const _REG_CF_EMISSOR_ECFPS& reg = ecf.GetDados();
    // MD5 is the value that CCFGeradorArquivoIdentificacao stored in the settings, so it is as
    // recent as the last successful run of that generator.
    linhas.r01.Adiciona<Leiaute::kR01>(
        CamposECFCompletos(ecf), "Caixa"_c = reg.usNroCaixa,
        "Versão do SB"_c = ecf.GetVersaoSB(), "Data do SB"_c = reg.ulDataSB, "Hora do SB"_c = reg.ulHoraSB,
        "CNPJ"_c = SomenteNumeros(estabelecimento.GetCnpjCpf()),
        "IE"_c = RemoveMascara(estabelecimento.GetInscricaoEstadual()),
        "CNPJ da desenvolvedora"_c = SomenteNumeros(GetCNPJDesenvolvedora()),
        "IE da desenvolvedora"_c = RemoveMascara(CCFAcessoRegistry::GetInscricaoEstadualPAF()),
        "IM da desenvolvedora"_c = CCFAcessoRegistry::GetInscricaoMunicipalPAF(),
        "Desenvolvedora"_c = CCFAcessoRegistry::GetRazaoSocialPAF(),
        "Programa"_c = CCFAcessoRegistry::GetNomeAplicacaoPAF(),
        "Versão"_c = CCFAcessoRegistry::GetVersaoAplicacaoPAF(),
        "MD5"_c = CCFAcessoRegistry::GetIdentificacaoPAF(),
        "Início"_c = periodo.inicio, "Fim"_c = periodo.fim, "ER-PAF-ECF"_c = SomenteNumeros(GetVersaoERPAFECF()));
}
// clang-format on

bool MovimentoDoECF::AdicionaLinhasR02eR03() {
    const _REG_CF_FILTRO_MAPA_RESUMOPS filtro{.ulPonteiroFilial = filial,
                                              .ulPonteiroECF = ecf.GetPonteiroECF(),
                                              .ulDataInicial = periodo.inicio,
                                              .ulDataFinal = periodo.fim};
    CCFArray<CCFDadosMapaResumo> resumos;
    if (!BuscaMapasResumo(dados, filtro, &resumos))
        return false;
    for (const CCFDadosMapaResumo& resumo : resumos) {
        const _REG_CF_MAPA_RESUMOPS& reg = resumo.GetDados();
        // Movimento is the day that the reduction closes and Data the day it was issued, which
        // differ when it is taken after midnight.
        linhas.r02.Adiciona<Leiaute::kR02>(
            Emissor(), "CRZ"_c = reg.ulCRZ, "COO"_c = reg.ulCOOReducaoZ, "CRO"_c = reg.ulCRO,
            "Movimento"_c = reg.ulDataMovimentacao, "Data"_c = reg.ulDataEmissao, "Hora"_c = reg.ulHoraEmissao,
            "Venda bruta"_c = reg.vVendaBruta, "Desconto de ISSQN"_c = SimOuNao(reg.vTotalizadorDescontoISSQN > 0));
        // Each total repeats the CRZ of its reduction, which is what ties an R03 to its R02.
        for (const CCFDadosMapaResumoTotalizador& totalizador : GetTotalizadoresMapaResumo(resumo)) {
            linhas.r03.Adiciona<Leiaute::kR03>(
                Emissor(), "CRZ"_c = reg.ulCRZ,
                "Totalizador"_c = totalizador.Codigo(NumeracaoTotalizador::PelaSequencia),
                "Valor"_c = totalizador.GetDados().vValor);
        }
    }
    return true;
}

bool MovimentoDoECF::AdicionaLinhasDosCupons() {
    constexpr uint32_t kPartes = LeituraCupom::Cabecalho | LeituraCupom::Itens | LeituraCupom::Pagamentos |
                                 LeituraCupom::FormasPagamento | LeituraCupom::DadosCliente;
    // By the day that the reduction closed, as the summaries and the log are: a sale after midnight belongs to the day
    // before, whose R02 and R03 count it.
    const _REG_CF_FILTRO_CUPOMPS filtro{.ulPonteiroEmissorECF = ecf.GetPonteiroECF(),
                                        .ulDataMovimentacaoInicial = periodo.inicio,
                                        .ulDataMovimentacaoFinal = periodo.fim,
                                        .ulPonteiroFilial = filial,
                                        .cTipoOrigem = kOrigensCupomFiscal};
    return ParaCadaCupom(dados, filtro, kPartes, [&](const CCFDadosCupom& cupom) {
        Comprador comprador;
        if (!LeComprador(dados, cupom, &comprador))
            return false;
        // These two format what has already been read and return nothing, while the R05 still
        // reads products and the R07 forms of payment, and a false from either fails the coupon.
        AdicionaLinhasH2(cupom, comprador);
        AdicionaLinhasR04(cupom.GetDados(), comprador);
        return AdicionaLinhasR05(cupom) && AdicionaLinhasR07(cupom);
    });
}

void MovimentoDoECF::AdicionaLinhasH2(const CCFDadosCupom& cupom, const Comprador& comprador) {
    const _REG_CF_CUPOMPS& reg = cupom.GetDados();
    // The mask takes Emitido and NotaFiscal out of the test, so that any other bit, Cancelado
    // among them, keeps the coupon out of the H2.
    if (!reg.ucPossuiTrocoCartao || (reg.cSituacao & ~(SituacaoCupom::Emitido | SituacaoCupom::NotaFiscal)) != 0)
        return;
    linhas.h2.Adiciona<Leiaute::kH2>(CamposECFCompletos(ecf), Contadores(reg), "Troco"_c = TrocoNoCartao(cupom),
                                     "Data"_c = reg.ulDataEmissao, "CPF/CNPJ"_c = comprador.cpfCnpj);
}

// clang-format off
void MovimentoDoECF::AdicionaLinhasR04(const _REG_CF_CUPOMPS& cupom, const Comprador& comprador) {
    // Cancelled before anything was received. Its subtotal and total go out as 0, whereas a coupon
    // cancelled after a payment keeps its values. Desconto and Acréscimo are written as recorded
    // in both cases.
    const bool abandonado = EstaCancelado(cupom) && cupom.vVlrTotalRecebido == 0;
    // Items of 100 with 5 of discounts and 2 of surcharges give 97. The discount and the surcharge
    // of the coupon as a whole stay out of it and have fields of their own.
    const CURRENCY subtotal = cupom.vVlrTotalItens - cupom.vVlrTotalDescontosItens + cupom.vVlrTotalAcrescimosItens;
    const CURRENCY desconto = cupom.vVlrDescontoEspecial + cupom.vVlrDescontoCondicaoPgto;
    const CURRENCY acrescimo = cupom.vVlrAcrescimosCondicaoPagto;
    // The type letters are blank when their amount is 0. Ordem follows the discount alone, so a
    // coupon with only a surcharge leaves it blank.
    linhas.r04.Adiciona<Leiaute::kR04>(
        Emissor(), Contadores(cupom), "Data"_c = cupom.ulDataEmissao,
        "Subtotal"_c = abandonado ? 0 : subtotal, "Total"_c = abandonado ? 0 : cupom.vVlrTotalAPagar,
        "Desconto"_c = desconto, "Tipo de desconto"_c = desconto != 0 ? 'V' : ' ', "Ordem"_c = desconto != 0 ? 'D' : ' ',
        "Acréscimo"_c = acrescimo, "Tipo de acréscimo"_c = acrescimo != 0 ? 'V' : ' ',
        "Cancelado"_c = SimOuNao(EstaCancelado(cupom)), "Nome"_c = comprador.nome, "CPF/CNPJ"_c = comprador.cpfCnpj);
}

bool MovimentoDoECF::AdicionaLinhasR05(const CCFDadosCupom& cupom) {
    using Leiaute::ComDecimais;
    const auto documento = std::tuple_cat(Emissor(), Contadores(cupom.GetDados()));
    for (const CCFDadosCupomItem& vendido : cupom.GetRefListaItem()) {
        const _REG_CF_CUPOM_ITEMPS& item = vendido.GetDados();
        const ProdutoFiscal* produto = produtos.Le(item.ulPonteiroProdutoServicoChave);
        if (produto == nullptr)
            return false;
        // The item's number is the recorded one, not counted here as in the D3. Total adds back
        // the discount apportioned to the item: a final value of 9.50 with 0.50 apportioned is
        // written as 10.00, while Desconto has the item's own discount.
        linhas.r05.Adiciona<Leiaute::kR05>(
            documento, "Item"_c = item.ulNumeroItem,
            "Código"_c = produto->codigo, "Descrição"_c = produto->nomeSemGrade, "Unidade"_c = produto->unidade,
            "Quantidade"_c = ComDecimais{item.vQuantidade, produto->decimaisQuantidade},
            "Unitário"_c = ComDecimais{item.vVlrUnitario, produto->decimaisValor},
            "Desconto"_c = item.vVlrDescontoUnitario, "Acréscimo"_c = item.vVlrAcrescimoUnitario,
            "Total"_c = item.vVlrFinalItem + item.vVlrDescontoRateio, "Totalizador"_c = GetCodigoTotalizador(item),
            "Cancelado"_c = SimOuNao((item.cSituacaoItem & SituacaoItem::Cancelado) != 0),
            "IAT"_c = item.cIndicadorIAT, "IPPT"_c = produto->indicadorPPT,
            "Casas da quantidade"_c = produto->decimaisQuantidade, "Casas do unitário"_c = produto->decimaisValor);
    }
    return true;
}
// clang-format on

bool MovimentoDoECF::AdicionaLinhasR07(const CCFDadosCupom& cupom) {
    const _REG_CF_CUPOMPS& reg = cupom.GetDados();
    const bool cancelado = EstaCancelado(reg);
    const CURRENCY troco = reg.vVlrTotalRecebido - reg.vVlrTotalAPagar;
    // A cancelled coupon that did not receive its full amount gets no R07: 0 received of 40 gives
    // -40. One paid in full or above goes on.
    if (cancelado && troco < 0)
        return true;
    // The change is the coupon's, and every one of its forms repeats it as a partial reversal.
    const char estorno = cancelado ? 'S' : troco != 0 ? 'P' : 'N';
    for (const CCFDadosCupomPagamento& pagamento : cupom.GetRefListaPagamento()) {
        for (const CCFDadosCupomFormaPagamento& usada : pagamento.GetRefListaFormaPagamento()) {
            CCFDadosFormaPagto forma;
            if (Failed(dados.LeBufferFormaPagto(usada.GetDados().ulPonteiroFormaPagamento, &forma)))
                return false;
            const CURRENCY pago = usada.GetDados().vVlrPago;
            // For 42 paid with 50, a valid coupon writes Pago 50, Estorno P and Estornado 8. The
            // same coupon cancelled writes 50, S and 50, since each form then gives back all that
            // it took.
            linhas.r07.Adiciona<Leiaute::kR07>(Emissor(), Contadores(reg), "Meio"_c = forma.GetDescricao(),
                                               "Pago"_c = pago, "Estorno"_c = estorno,
                                               "Estornado"_c = cancelado ? pago : troco);
        }
    }
    return true;
}

bool MovimentoDoECF::AdicionaLinhasR06() {
    // The log is searched by serial number, where the summaries and the coupons are searched by
    // the printer's key, hence the copy into the filter's own field.
    _REG_CF_FILTRO_LOG_COOPS filtro{.ulDataInicio = periodo.inicio, .ulDataFinal = periodo.fim, .cOrdemGravacao = 1};
    GravaCampo(filtro.szNumeroSerial, ecf.GetNumeroSerial());
    CCFArray<CCFDadosControleEmissorECF> log;
    if (Failed(dados.BuscaLogCOO(filtro, &log)))
        return false;
    for (const CCFDadosControleEmissorECF& entrada : log) {
        const _REG_CF_CTRL_EMISSOR_ECFPS& reg = entrada.GetDados();
        const std::string_view denominacao = GetDenominacaoLogCOO(reg.usTipoOperacao);
        if (denominacao.empty())
            continue;
        // GRG and CDC belong to one kind of document each, and go out as 0 on the lines of the
        // other kinds.
        linhas.r06.Adiciona<Leiaute::kR06>(Emissor(), "COO"_c = reg.ulNumeroCOO, "GNF"_c = reg.ulNumeroGNF,
                                           "GRG"_c = denominacao == kRelatorioGerencial ? reg.ulNumeroGRG : 0,
                                           "CDC"_c = denominacao == kComprovanteCredito ? reg.ulNumeroCDC : 0,
                                           "Denominação"_c = denominacao, "Data"_c = reg.ulDataRegistro,
                                           "Hora"_c = reg.ulHoraRegistro);
    }
    return true;
}

}  // namespace

bool CCFGeradorArquivoRegistrosPAF::AdicionaLinhasHeR() {
    LinhasDosECFs linhas;
    for (const CCFDadosEmissorECF& ecf : m_emissores) {
        MovimentoDoECF movimento{*GetConexoes(), *m_produtos, m_parametros.ulPonteiroFilial, m_periodo, ecf, linhas};
        // The lists already hold the lines of the printers before, so only their growth tells
        // whether this one had movement.
        const int64_t antes = linhas.GetMovimento();
        if (!movimento.AdicionaLinhasR02eR03() || !movimento.AdicionaLinhasDosCupons() ||
            !movimento.AdicionaLinhasR06())
            return false;
        // Such a printer gets no R01 and can't name the file. If every printer ends here and
        // BuscarDados found no name, GerarArquivo fails.
        if (linhas.GetMovimento() == antes)
            continue;
        movimento.AdicionaLinhasR01(m_filial);
        if (m_nome.empty())
            m_nome = MontaNomeArquivo(ecf);
    }
    // The H2 lines are joined as they were read, printer by printer, since kH2 has no key. Each R
    // list is sorted by its Chave fields, beginning with the serial number.
    m_linhas.Anexa(std::move(linhas.h2));
    m_linhas.Anexa(std::move(linhas.r01.Ordena<Leiaute::kR01>()));
    m_linhas.Anexa(std::move(linhas.r02.Ordena<Leiaute::kR02>()));
    m_linhas.Anexa(std::move(linhas.r03.Ordena<Leiaute::kR03>()));
    m_linhas.Anexa(std::move(linhas.r04.Ordena<Leiaute::kR04>()));
    m_linhas.Anexa(std::move(linhas.r05.Ordena<Leiaute::kR05>()));
    m_linhas.Anexa(std::move(linhas.r06.Ordena<Leiaute::kR06>()));
    m_linhas.Anexa(std::move(linhas.r07.Ordena<Leiaute::kR07>()));
    return true;
}
