// Records C400 to C495: the sales of the fiscal printers, under the Z reduction that closed each day.

#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "fiscal/books/sped/Acumuladores.h"
#include "fiscal/books/sped/Escrituracao.h"
#include "fiscal/paf/Leituras.h"
#include "fiscal/paf/ReducoesDoDia.h"

namespace Leiaute {
namespace {

// clang-format off
constexpr auto kC400 = Delimitado("C400", {
    {"COD_MOD", Texto, 2}, {"ECF_MOD", TextoAparado, 20}, {"ECF_FAB", TextoAparado, 21}, {"ECF_CX", NumeroLivre, 3},
});
constexpr auto kC405 = Delimitado("C405", {
    {"DT_DOC", DataDMA}, {"CRO", NumeroLivre, 3}, {"CRZ", NumeroLivre, 6}, {"NUM_COO_FIN", NumeroLivre, 6},
    {"GT_FIN", ValorVirgula}, {"VL_BRT", ValorVirgula},
});
constexpr auto kC410 = Delimitado("C410", {{"VL_PIS", ValorVirgula}, {"VL_COFINS", ValorVirgula}});
// NR_TOT stays blank for a totaliser whose sequence number is zero.
constexpr auto kC420 = Delimitado("C420", {
    {"COD_TOT_PAR", TextoAparado, 7}, {"VLR_ACUM_TOT", ValorVirgula}, {"NR_TOT", NumeroLivre, 2},
    {"DESCR_NR_TOT", TextoAparado, 255},
});
// The product's fields come from CamposItem, which C470 and C495 use as well, so their names must
// stay the same in the three layouts.
constexpr auto kC425 = Delimitado("C425", {
    {"COD_ITEM", TextoLivre}, {"QTD", ValorVirgula, 0, Decimais{3}}, {"UNID", TextoAparado, 6},
    {"VL_ITEM", ValorVirgula}, {"VL_PIS", ValorVirgula}, {"VL_COFINS", ValorVirgula},
});
// The optional fields are those that a cancelled coupon does not give: it declares only its model,
// situation and number.
constexpr auto kC460 = Delimitado("C460", {
    {"COD_MOD", Texto, 2}, {"COD_SIT", Numero, 2}, {"NUM_DOC", NumeroLivre, 6}, {"DT_DOC", DataDMA, 8, Opcional},
    {"VL_DOC", ValorVirgula, 0, Opcional}, {"VL_PIS", ValorVirgula, 0, Opcional},
    {"VL_COFINS", ValorVirgula, 0, Opcional}, {"CPF_CNPJ", TextoSemMascara, 14, Opcional},
    {"NOM_ADQ", TextoAparado, 60, Opcional},
});
constexpr auto kC470 = Delimitado("C470", {
    {"COD_ITEM", TextoLivre}, {"QTD", ValorVirgula, 0, Decimais{3}}, {"QTD_CANC", ValorVirgula, 0, Opcional},
    {"UNID", TextoAparado, 6}, {"VL_ITEM", ValorVirgula}, {"CST_ICMS", TextoZeros, 3}, {"CFOP", TextoZeros, 4},
    {"ALIQ_ICMS", ValorVirgula, 6}, {"VL_PIS", ValorVirgula}, {"VL_COFINS", ValorVirgula},
});
// The names of the first six fields are those that CPXDATAAcumuladorAnalitico::Escreve fills;
// renaming one here breaks that match.
constexpr auto kC490 = Delimitado("C490", {
    {"CST_ICMS", TextoZeros, 3}, {"CFOP", TextoZeros, 4}, {"ALIQ_ICMS", ValorVirgula, 6}, {"VL_OPR", ValorVirgula},
    {"VL_BC_ICMS", ValorVirgula}, {"VL_ICMS", ValorVirgula}, {"COD_OBS", NumeroLivre, 6, Opcional},
});
constexpr auto kC495 = Delimitado("C495", {
    {"ALIQ_ICMS", ValorVirgula, 6}, {"COD_ITEM", TextoLivre}, {"QTD", ValorVirgula, 0, Decimais{3}},
    {"QTD_CANC", ValorVirgula, 0, Opcional}, {"UNID", TextoAparado, 6}, {"VL_ITEM", ValorVirgula},
    {"VL_DESC", ValorVirgula}, {"VL_CANC", ValorVirgula}, {"VL_ACMO", ValorVirgula}, {"VL_BC_ICMS", ValorVirgula},
    {"VL_ICMS", ValorVirgula}, {"VL_ISEN", ValorVirgula}, {"VL_NT", ValorVirgula}, {"VL_ICMS_ST", ValorVirgula},
});
// clang-format on

}  // namespace
}  // namespace Leiaute

namespace Sped {
namespace {

// The code of the coupon issued by a fiscal printer in the SPED table of document models.
constexpr std::string_view kModeloCupom = "2D";
// Only establishments of this state get the C495 lines, the summary of items for the whole period.
constexpr std::string_view kEstadoComResumoDeItens = "BA";

using ChaveTotalizador = std::pair<uint8_t, CURRENCY>;  // TipoTotalizador and rate

// One printer's day.
struct CPXDATAAcumuladorMapaResumo {
    // Not owned: it points into the reductions that SubBlocoC4 keeps in m_mapas.
    const CCFDadosMapaResumo* mapa = nullptr;
    // Both sums are cut to whole cents after each coupon, not once at the end.
    CURRENCY pis = 0;
    CURRENCY cofins = 0;
    CPXDATAAcumuladorAnalitico analitico;
    CCFLinhas cupons;                                                 // profile A
    std::map<ChaveTotalizador, ItensAcumulados> itensPorTotalizador;  // profile B
};

// The totaliser that took an item that was not cancelled. Only those of taxed items have a rate.
ChaveTotalizador GetTotalizador(const CCFDadosCupomItem& item, const CCFDadosProdutoServico& produto) {
    using namespace TipoTotalizador;
    // Whether it is goods or a service is read from the product's master record, not from the
    // item.
    const bool mercadoria = produto.GetTipoProdutoServico() == TipoProdutoServico::Produto;
    // The rate is forced to zero outside the taxed case. An exempt item that still carries 18 goes
    // to {IsencaoICMS, 0} with the other exempt ones, while taxed items at 18 and at 12 go to two
    // keys.
    switch (item.GetSituacaoTributaria()) {
        case SituacaoTributaria::Substituicao: return {mercadoria ? SubstituicaoICMS : SubstituicaoISSQN, 0};
        case SituacaoTributaria::Isento: return {mercadoria ? IsencaoICMS : IsencaoISSQN, 0};
        case SituacaoTributaria::NaoTributado: return {mercadoria ? NaoIncidenciaICMS : NaoIncidenciaISSQN, 0};
        default: return {mercadoria ? AliquotaICMS : AliquotaISSQN, item.GetAliquota()};
    }
}

// All but those of non-fiscal operations.
std::vector<CCFDadosMapaResumoTotalizador> GetTotalizadoresPernitentes(const CCFDadosMapaResumo& mapa) {
    using namespace TipoTotalizador;
    const _REG_CF_MAPA_RESUMOPS& reg = mapa.GetDados();
    // The reduction holds these totals in fixed columns. They are turned into records like those
    // of the rated totalisers, so that CarregarTotalizadores can treat them all in one loop.
    const _REG_CF_MAPA_RESUMO_TOTALIZADORPS fixos[] = {
        {.vValor = reg.vTotalizadorSubstituicaoICMS, .ucTipo = SubstituicaoICMS},
        {.vValor = reg.vTotalizadorIsencaoICMS, .ucTipo = IsencaoICMS},
        {.vValor = reg.vTotalizadorNaoIncidenciaICMS, .ucTipo = NaoIncidenciaICMS},
        {.vValor = reg.vTotalizadorSubstituicaoISSQN, .ucTipo = SubstituicaoISSQN},
        {.vValor = reg.vTotalizadorIsencaoISSQN, .ucTipo = IsencaoISSQN},
        {.vValor = reg.vTotalizadorNaoIncidenciaISSQN, .ucTipo = NaoIncidenciaISSQN},
        {.vValor = reg.vTotalizadorDescontoICMS, .ucTipo = DescontoICMS},
        {.vValor = reg.vTotalizadorDescontoISSQN, .ucTipo = DescontoISSQN},
        {.vValor = reg.vTotalizadorAcrescimoICMS, .ucTipo = AcrescimoICMS},
        {.vValor = reg.vTotalizadorAcrescimoISSQN, .ucTipo = AcrescimoISSQN},
        {.vValor = reg.vTotalizadorCancelamentoICMS, .ucTipo = CancelamentoICMS},
        {.vValor = reg.vTotalizadorCancelamentoISSQN, .ucTipo = CancelamentoISSQN},
    };
    std::vector<CCFDadosMapaResumoTotalizador> lista;
    for (const _REG_CF_MAPA_RESUMO_TOTALIZADORPS& fixo : fixos)
        lista.emplace_back().GetDados() = fixo;
    // The rated totalisers come from lists, as a printer can have several, and are written after
    // the fixed ones.
    std::ranges::copy(mapa.GetRefListaTotalizadorICMS(), std::back_inserter(lista));
    std::ranges::copy(mapa.GetRefListaTotalizadorISSQN(), std::back_inserter(lista));
    return lista;
}

// Writes each totaliser followed by its own items, since a C425 belongs to the C420 above it.
void CarregarTotalizadores(CPXDATAAcumuladorMapaResumo& dia, CCFLinhas& linhas) {
    for (const CCFDadosMapaResumoTotalizador& totalizador : GetTotalizadoresPernitentes(*dia.mapa)) {
        const _REG_CF_MAPA_RESUMO_TOTALIZADORPS& reg = totalizador.GetDados();
        // A totaliser that took nothing that day is not declared.
        if (reg.vValor <= 0)
            continue;
        linhas.Adiciona<Leiaute::kC420>("COD_TOT_PAR"_c = totalizador.Codigo(NumeracaoTotalizador::Fixa),
                                        "VLR_ACUM_TOT"_c = reg.vValor,
                                        "NR_TOT"_c = Leiaute::Se(reg.ucSequencia != 0, reg.ucSequencia),
                                        "DESCR_NR_TOT"_c = totalizador.GetDescricao());
        // Taken out, so that a second totaliser of the same rate does not repeat them.
        const auto itens = dia.itensPorTotalizador.extract({totalizador.GetTipo(), totalizador.GetAliquota()});
        // No node comes out when no item was gathered under the key. This is so for every
        // totaliser in profile A, where the map is never filled, so C425 appears only in profile
        // B.
        if (itens.empty())
            continue;
        // The extracted node owns the sums, which stay valid here although they have left the map.
        for (const auto& [codigo, soma] : itens.mapped())
            linhas.Adiciona<Leiaute::kC425>(CamposItem(soma), "VL_PIS"_c = soma.vValorPIS,
                                            "VL_COFINS"_c = soma.vValorCOFINS);
    }
}

// Reads each coupon once, into the sums and the lines of its day.
class SubBlocoC4 {
public:
    explicit SubBlocoC4(Escrituracao& livro)
        : m_livro(livro),
          m_perfil(livro.parametros.ucPerfil),
          // A profile other than A and B declares no items.
          m_comResumoDeItens((m_perfil == PerfilCotepe0908::A || m_perfil == PerfilCotepe0908::B) &&
                             IgualSemCaixa(livro.filial.GetEstado(), kEstadoComResumoDeItens)) {}

    bool Carregar(CCFLinhas& linhas);

private:
    using Dia = CPXDATAAcumuladorMapaResumo;

    bool LeReducoes();
    bool LeCupons();
    // False means that a record could not be read, and it ends the whole sub-block; coupons and
    // items that are merely passed over give true.
    bool AcumulaCupom(const CCFDadosCupom& cupom, Dia& dia);
    bool AcumulaItemDoCupom(const CCFDadosCupomItem& item, Dia& dia);
    void AcumulaNoPeriodo(const ItemLivro& produto, const CCFDadosCupomItem& item);
    bool CarregarCamposC460(const CCFDadosCupom& cupom, CCFLinhas& linhas);
    void CarregarDia(Dia& dia, CCFLinhas& linhas);
    void CarregarCamposC495(const REG_PXDATA_ACUMULADOR_ITENS& soma, CCFLinhas& linhas) const;

    Escrituracao& m_livro;
    // Has to be declared before m_comResumoDeItens, whose initialiser reads it: members are
    // initialised in the order of their declaration.
    const uint8_t m_perfil;
    const bool m_comResumoDeItens;
    // Holds the reductions to which the days point, so it must not change once LeReducoes has
    // filled it.
    CCFArray<CCFDadosMapaResumo> m_mapas;
    // A movement day of a printer: its reductions, and what each of them declares.
    struct DiaDoECF {
        // Position i here and in porReducao is the same reduction.
        CCFReducoesDoDia reducoes;
        std::vector<Dia> porReducao;
    };
    // The order of the maps is the order of the output: printers by pointer, and the days of each
    // by date.
    std::map<uint32_t, std::map<uint32_t, DiaDoECF>> m_dias;  // by printer, then by movement date
    // Filled only when the period summary is due, and left empty otherwise.
    ItensAcumulados m_itensDoPeriodo;
};

// Everything is read before the first line is written. The reductions must come first, because
// LeCupons places each coupon in a day that LeReducoes has made. The C495 lines cover all
// printers, so they follow the last of them.
bool SubBlocoC4::Carregar(CCFLinhas& linhas) {
    if (!LeReducoes() || !LeCupons())
        return false;
    for (auto& [emissor, dias] : m_dias) {
        CCFDadosEmissorECF ecf;
        // The header part of the record is read, and a printer that cannot be read ends the
        // sub-block.
        if (Failed(m_livro.dados.LeBufferEmissorECF(emissor, &ecf, LeituraCadastro::Cabecalho)))
            return false;
        linhas.Adiciona<Leiaute::kC400>("COD_MOD"_c = kModeloCupom, "ECF_MOD"_c = ecf.GetModelo(),
                                        "ECF_FAB"_c = ecf.GetNumeroSerial(), "ECF_CX"_c = ecf.GetDados().usNroCaixa);
        for (auto& [data, dia] : dias)
            for (Dia& reducao : dia.porReducao)
                CarregarDia(reducao, linhas);
    }
    // Without the period summary the map is empty and no C495 is written.
    for (const auto& [codigo, soma] : m_itensDoPeriodo)
        CarregarCamposC495(soma, linhas);
    return true;
}

// Groups the reductions by printer and day, then makes one accumulator for each reduction. A
// printer with two reductions on one date gets a single DiaDoECF with two entries in porReducao.
bool SubBlocoC4::LeReducoes() {
    const _REG_CF_FILTRO_MAPA_RESUMOPS filtro{.ulPonteiroFilial = m_livro.parametros.ulPonteiroFilial,
                                              .ulDataInicial = m_livro.parametros.ulDataInicial,
                                              .ulDataFinal = m_livro.parametros.ulDataFinal};
    if (!BuscaMapasResumo(m_livro.dados, filtro, &m_mapas))
        return false;
    // A day closed by two reductions declares each of them, with the coupons that it counted.
    std::map<uint32_t, std::map<uint32_t, std::vector<const CCFDadosMapaResumo*>>> doDia;
    for (const CCFDadosMapaResumo& mapa : m_mapas)
        doDia[mapa.GetPonteiroECF()][mapa.GetDataMovimentacao()].push_back(&mapa);
    for (const auto& [ecf, dias] : doDia)
        for (const auto& [data, mapas] : dias) {
            // The pointers are then taken back from this object and not from `mapas`, so that the
            // accumulators follow its order, the one in which DaReducao gives its index.
            DiaDoECF dia{CCFReducoesDoDia(mapas), {}};
            dia.porReducao.resize(dia.reducoes.Reducoes().size());
            for (size_t i = 0; i < dia.porReducao.size(); ++i)
                dia.porReducao[i].mapa = dia.reducoes.Reducoes()[i];
            // Moved, since the accumulators are still empty and the day is not used here again.
            // Each date occurs once per printer in doDia, so nothing is lost to a duplicate.
            m_dias[ecf].emplace(data, std::move(dia));
        }
    return true;
}

// By movement date, as the reductions are: a coupon issued after midnight belongs to the day that was still open.
bool SubBlocoC4::LeCupons() {
    const _REG_CF_FILTRO_CUPOMPS filtro{.ulDataMovimentacaoInicial = m_livro.parametros.ulDataInicial,
                                        .ulDataMovimentacaoFinal = m_livro.parametros.ulDataFinal,
                                        .ulPonteiroFilial = m_livro.parametros.ulPonteiroFilial,
                                        .cTipoOrigem = kOrigensCupomFiscal};
    // The items are read with the coupon because AcumulaCupom goes through them.
    return ParaCadaCupom(m_livro.dados, filtro, LeituraCupom::Itens, [&](const CCFDadosCupom& cupom) {
        const auto dias = m_dias.find(cupom.GetPonteiroEmissorECF());
        // Returning true passes over a coupon whose printer, or whose day, has no reduction in the
        // period: there is no C405 under which it could be declared.
        if (dias == m_dias.end())
            return true;
        const auto dia = dias->second.find(cupom.GetDataMovimentacao());
        if (dia == dias->second.end())
            return true;
        // One after the day's last reduction, which the check refuses where the printer counted it, stays with it.
        const size_t reducao = std::min(dia->second.reducoes.DaReducao(cupom.GetNumeroCOO()),
                                        dia->second.porReducao.size() - 1);
        // With two reductions the index is at most 1, so an answer of 2 is brought back to the
        // last one. A day exists only where a reduction was found, so there is one to fall back
        // on.
        return AcumulaCupom(cupom, dia->second.porReducao[reducao]);
    });
}

// In profile A the coupon's own line comes before the test for cancellation, because a cancelled
// coupon is still declared, though it adds nothing to the sums.
bool SubBlocoC4::AcumulaCupom(const CCFDadosCupom& cupom, Dia& dia) {
    if (m_perfil == PerfilCotepe0908::A && !CarregarCamposC460(cupom, dia.cupons))
        return false;
    if (EstaCancelado(cupom))
        return true;
    // Cutting at each coupon gives a different result from cutting at the end: two coupons of
    // 0.0075 leave 0.00, whereas their sum of 0.0150 would leave 0.01.
    dia.pis = TruncaCentavos(dia.pis + cupom.GetVlrTotalPis());
    dia.cofins = TruncaCentavos(dia.cofins + cupom.GetVlrTotalCofins());
    return std::ranges::all_of(cupom.GetRefListaItem(), [&](const CCFDadosCupomItem& item) {
        const bool servico = item.GetTipoProdutoServico() == TipoProdutoServico::Servico;
        // A cancelled item counts as done, and so does a service in profile B, which thus enters
        // neither the analytic lines nor the period summary. Only a failed reading stops the loop.
        return EstaCancelado(item) || (servico && m_perfil == PerfilCotepe0908::B) || AcumulaItemDoCupom(item, dia);
    });
}

bool SubBlocoC4::AcumulaItemDoCupom(const CCFDadosCupomItem& item, Dia& dia) {
    const _REG_CF_CUPOM_ITEMPS& reg = item.GetDados();
    // Asked for as a citation, since the item lines carry the product's code and block 0 has to
    // declare it.
    const ItemLivro* produto = m_livro.cadastros.GetProdutoServico(reg.ulPonteiroProdutoServicoChave, Uso::Citacao);
    if (produto == nullptr)
        return false;
    // Done in every profile, as the C490 lines are written for all of them.
    dia.analitico.Acumula(item, ICMSDoItem(item));
    if (m_comResumoDeItens)
        AcumulaNoPeriodo(*produto, item);

    // Profile A writes the item at once, under the C460 that AcumulaCupom has just added to the
    // same lines. Profile B keeps only sums, which wait for the C420 of their totaliser. Other
    // profiles keep no item detail.
    if (m_perfil == PerfilCotepe0908::A) {
        const Tributacao tributacao = TributacaoDoItem(item);
        dia.cupons.Adiciona<Leiaute::kC470>(CamposItem(*produto, reg.vQuantidade, reg.vVlrFinalItem),
                                            "CST_ICMS"_c = tributacao.cst, "CFOP"_c = tributacao.cfop,
                                            "ALIQ_ICMS"_c = tributacao.aliquota, "VL_PIS"_c = reg.vVlrPis,
                                            "VL_COFINS"_c = reg.vVlrCofins);
    } else if (m_perfil == PerfilCotepe0908::B) {
        AcumulaItem(dia.itensPorTotalizador[GetTotalizador(item, produto->produto)], *produto, item);
    }
    return true;
}

void SubBlocoC4::AcumulaNoPeriodo(const ItemLivro& produto, const CCFDadosCupomItem& item) {
    // The common sums are added first, and the entry that comes back then receives the amount that
    // depends on the tax situation.
    REG_PXDATA_ACUMULADOR_ITENS& soma = AcumulaItem(m_itensDoPeriodo, produto, item);
    const CURRENCY valor = item.GetVlrFinalItem();
    // The value goes to one column only. A taxed item of 100.00 at 18% adds 100.00 to the base and
    // 18.00 to the ICMS, while an exempt one adds 100.00 to vValorIsento alone.
    switch (item.GetSituacaoTributaria()) {
        case SituacaoTributaria::Tributado:
            soma.vBaseCalculoICMS += valor;
            soma.vValorICMS += ICMSDoItem(item);
            break;
        case SituacaoTributaria::Isento: soma.vValorIsento += valor; break;
        case SituacaoTributaria::NaoTributado: soma.vValorNaoTributado += valor; break;
        // Under substitution this column holds the value of the items, not an amount of tax.
        case SituacaoTributaria::Substituicao: soma.vValorICMSST += valor; break;
    }
}

bool SubBlocoC4::CarregarCamposC460(const CCFDadosCupom& cupom, CCFLinhas& linhas) {
    const _REG_CF_CUPOMPS& reg = cupom.GetDados();
    // The fields that a cancelled and a regular coupon have in common. COD_SIT is given apart, as
    // the layout places fields by name.
    const auto documento = std::tuple("COD_MOD"_c = kModeloCupom, "NUM_DOC"_c = reg.ulNumeroCOO);
    if (EstaCancelado(cupom)) {
        linhas.Adiciona<Leiaute::kC460>(documento, "COD_SIT"_c = SituacaoDocumento::Cancelado);
        return true;
    }
    // Only a consultation, not a citation: the line carries the buyer's name and document but no
    // participant code, so it does not refer to a 0150.
    const CCFDadosCliente* cliente = m_livro.cadastros.GetCliente(reg.ulPonteiroCliente, Uso::Consulta);
    if (cliente == nullptr)
        return false;
    linhas.Adiciona<Leiaute::kC460>(documento, "COD_SIT"_c = SituacaoDocumento::Regular, "DT_DOC"_c = reg.ulDataEmissao,
                                    "VL_DOC"_c = reg.vVlrTotalAPagar, "VL_PIS"_c = reg.vVlrTotalPis,
                                    "VL_COFINS"_c = reg.vVlrTotalCofins, "CPF_CNPJ"_c = cliente->GetCnpjCpf(),
                                    "NOM_ADQ"_c = cliente->GetNome());
    return true;
}

// Writes one reduction and all that hangs from it, in the order of the records: C405, C410, C420
// with C425, C460 with C470, then C490. It can run only once for each reduction, as it takes the
// items and the coupon lines out of it.
void SubBlocoC4::CarregarDia(Dia& dia, CCFLinhas& linhas) {
    const _REG_CF_MAPA_RESUMOPS& reg = dia.mapa->GetDados();
    linhas.Adiciona<Leiaute::kC405>("DT_DOC"_c = reg.ulDataMovimentacao, "CRO"_c = reg.ulCRO, "CRZ"_c = reg.ulCRZ,
                                    "NUM_COO_FIN"_c = reg.ulCOOFinal, "GT_FIN"_c = reg.vTotalizadorGeral,
                                    "VL_BRT"_c = reg.vVendaBruta);
    linhas.Adiciona<Leiaute::kC410>("VL_PIS"_c = dia.pis, "VL_COFINS"_c = dia.cofins);
    CarregarTotalizadores(dia, linhas);
    // Empty outside profile A, where no coupon line is made.
    linhas.Anexa(std::move(dia.cupons));
    // The debit grows by the amounts as written, cut to cents in each line, so that it equals the
    // sum of the C490 lines: groups of 10.019 and 5.019 add 15.02 and not 15.03.
    m_livro.debitoICMS += dia.analitico.Escreve<Leiaute::kC490>(linhas);
}

// The rate is the product's own in the books, since one sum can join items sold at different
// rates. VL_CANC is zero because AcumulaCupom drops cancelled coupons and items before they reach
// these sums.
void SubBlocoC4::CarregarCamposC495(const REG_PXDATA_ACUMULADOR_ITENS& soma, CCFLinhas& linhas) const {
    linhas.Adiciona<Leiaute::kC495>("ALIQ_ICMS"_c = m_livro.AliquotaICMS(soma.pItem->produto), CamposItem(soma),
                                    "VL_DESC"_c = soma.vValorDesconto, "VL_CANC"_c = 0_cy,
                                    "VL_ACMO"_c = soma.vValorAcrescimo, "VL_BC_ICMS"_c = soma.vBaseCalculoICMS,
                                    "VL_ICMS"_c = soma.vValorICMS, "VL_ISEN"_c = soma.vValorIsento,
                                    "VL_NT"_c = soma.vValorNaoTributado, "VL_ICMS_ST"_c = soma.vValorICMSST);
}

}  // namespace

// The accumulators last for this call only. What remains in `livro` is the ICMS debit and whatever
// its master records keep of the citations.
bool CarregarSubBlocoC4(Escrituracao& livro, CCFLinhas& linhas) {
    return SubBlocoC4(livro).Carregar(linhas);
}

}  // namespace Sped
