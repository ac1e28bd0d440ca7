/*
 * Turns what the server holds about one branch into fixed-width lines: U1 for the branch itself,
 * A2 for amounts paid per day and form of payment, P2 for price-table items with their tax, E2 for
 * stock balances and E3 for the ECF and moment of the last stock update. A routine that reads data
 * returns false at the first failure. A2, P2 and E2 gather their lines in a local list, sort it
 * and append it to m_linhas only once it is complete, so a failure leaves no partial record there.
 * P2 also stores the products it reads in m_produtos, from which E2 takes its descriptions.
 */
#include "base/dates/CFDataEx.h"
#include "base/text/Descricoes.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/cupom/CFDadosValorFormaPagamento.h"
#include "data/records/estoque/CFDadosCtrlEstoque.h"
#include "data/records/estoque/CFDadosSaldoEstoque.h"
#include "data/records/notafiscal/CFDadosNotaFiscal.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosTabelaPreco.h"
#include "data/records/produto/LeituraProduto.h"
#include "fiscal/paf/CFGeradorArquivoRegistrosPAF.h"
#include "fiscal/paf/CamposPAF.h"
#include "fiscal/paf/Leituras.h"
#include "fiscal/paf/MsgPAF.h"
#include "rules/CFRotinasAuxiliares.h"

namespace Leiaute {
namespace {

// clang-format off
constexpr auto kU1 = Fixo("U1", {
    {"CNPJ", TextoZeros, 14}, {"IE", Texto, 14}, {"IM", TextoZeros, 14}, {"Razão social", Texto, 50},
});
// The widths include the two-letter record code: 2 + 14 + 14 + 14 + 50 = 94. A field that is added
// or resized without updating this sum stops the build.
static_assert(kU1.Largura() == 94);

constexpr auto kA2 = Fixo("A2", {
    {"Data", Data, 8, Chave}, {"Meio", Texto, 25, Chave}, {"Documento", Numero, 1, Chave}, {"Valor", Valor, 12},
});
static_assert(kA2.Largura() == 48);

constexpr auto kP2 = Fixo("P2", {
    {"CNPJ", TextoZeros, 14}, {"Código", Texto, 14, Chave}, {"Descrição", Texto, 50}, {"Unidade", Texto, 6},
    {"IAT", Texto, 1}, {"IPPT", Texto, 1}, {"Tributação", Letra, 1}, {"Alíquota", Valor, 4}, {"Preço", Valor, 12},
});
static_assert(kP2.Largura() == 105);

// The sign of the balance has a column of its own, and the quantity sets three decimals
// explicitly, unlike the other Valor fields here.
constexpr auto kE2 = Fixo("E2", {
    {"CNPJ", TextoZeros, 14}, {"Código", Texto, 14, Chave}, {"Descrição", Texto, 50}, {"Unidade", Texto, 6},
    {"Sinal", Letra, 1}, {"Quantidade", Valor, 9, Decimais{3}},
});
static_assert(kE2.Largura() == 96);

constexpr auto kE3 = Fixo("E3", {
    {"Série", Texto, 20}, {"MF adicional", Letra, 1}, {"Tipo de ECF", Texto, 7}, {"Marca", Texto, 20}, {"Modelo", Texto, 20},
    {"Data", Data, 8}, {"Hora", Hora, 6},
});
static_assert(kE3.Largura() == 84);
// clang-format on

}  // namespace
}  // namespace Leiaute

namespace {

// P2 and E2 begin with these same four fields under the same names, so a field renamed in one
// layout must be renamed in the other and here.
auto CamposProduto(std::string_view cnpj, const ProdutoFiscal& produto) {
    return std::tuple("CNPJ"_c = cnpj, "Código"_c = produto.codigo, "Descrição"_c = produto.nomeSemGrade,
                      "Unidade"_c = produto.unidade);
}

// Of the form that the ERP knows by the instalment's key, even a deleted one. An instalment without a key can be
// declared under no means of payment, and is refused as such, by name.
bool BuscaFormaDaParcela(CCFBufferDados& dados, const CCFDadosNotaFiscal& nota,
                         const _REG_CF_NOTA_FISCAL_FATURAPS& parcela, uint32_t* ponteiro) {
    const uint32_t chaveTalvo = parcela.usPonteiroTalvoFormaPagamento;
    CCFArray<CCFDadosFormaPagto> formas;
    // As a filter, 0 would find them all.
    if (chaveTalvo != 0 &&
        Failed(dados.BuscaFormasPagto({.ulPonteiroTalvoFormaPagto = chaveTalvo, .cExcluido = 1}, &formas)))
        return false;
    // The list is empty both when a zero key skipped the search and when a key matched nothing;
    // semForma tells the two cases apart for the message. If several forms match, the first is
    // taken.
    if (formas.IsEmpty())
        return FalhaFormaDaParcela(dados, nota, parcela.cNumeroParcela, /*semForma=*/chaveTalvo == 0);
    *ponteiro = formas[0].GetDados().ulPonteiroFormaPagto;
    return true;
}

}  // namespace

void CCFGeradorArquivoRegistrosPAF::AdicionaLinhasU1() {
    // Works from the branch data already in memory, so there is no read that could fail and no
    // result to return.
    m_linhas.Adiciona<Leiaute::kU1>("CNPJ"_c = m_cnpj, "IE"_c = Leiaute::RemoveMascara(m_filial.GetInscricaoEstadual()),
                                    "IM"_c = m_filial.GetInscricaoMunicipal(),
                                    "Razão social"_c = m_filial.GetRazaoSocial());
}

bool CCFGeradorArquivoRegistrosPAF::AdicionaLinhasA2() {
    // Coupons and invoices stay in separate maps because the document type is not part of the map
    // key; in one map, a day's card sales of both kinds would merge into a single amount.
    // BuscaDadosNotaFiscal adds to the map that SomaValoresPagos has already begun to fill.
    TotaisPagos cupons, notas;
    CCFLinhas linhas;
    if (!SomaValoresPagos(kOrigensCupomFiscal, cupons) || !SomaValoresPagos(OrigemVenda::TelaRVM, notas) ||
        !BuscaDadosNotaFiscal(notas) || !AdicionaLinhasA2(cupons, TipoDocumentoPago::CupomFiscal, linhas) ||
        !AdicionaLinhasA2(notas, TipoDocumentoPago::NotaFiscal, linhas))
        return false;
    m_linhas.Anexa(std::move(linhas.Ordena<Leiaute::kA2>()));
    return true;
}

bool CCFGeradorArquivoRegistrosPAF::AdicionaLinhasA2(const TotaisPagos& totais, TipoDocumentoPago tipo,
                                                     CCFLinhas& linhas) {
    for (const auto& [diaEForma, total] : totais) {
        // The map holds only the pointer of the form, so its description is read here for the Meio
        // column.
        CCFDadosFormaPagto forma;
        if (Failed(GetConexoes()->LeBufferFormaPagto(diaEForma.second, &forma)))
            return false;
        linhas.Adiciona<Leiaute::kA2>("Data"_c = diaEForma.first, "Meio"_c = forma.GetDescricao(), "Documento"_c = tipo,
                                      "Valor"_c = total);
    }
    return true;
}

bool CCFGeradorArquivoRegistrosPAF::SomaValoresPagos(uint8_t origens, TotaisPagos& totais) {
    CCFArray<CCFDadosValorFormaPagamento> valores;
    if (!BuscaValoresPagos(*GetConexoes(), m_parametros.ulPonteiroFilial, m_periodo, origens, &valores))
        return false;
    for (const CCFDadosValorFormaPagamento& valor : valores) {
        const _REG_CF_VALOR_FORMA_PAGAMENTOPS& reg = valor.GetDados();
        // Adds to whatever the map already holds, and a new key starts at zero. Payments of 10.00
        // and 5.50 on 20240305 by form 7 end as 15.50 under {20240305, 7}.
        totais[{reg.ulDataMovimento, reg.ulPonteiroFormaPgto}] += reg.vValorBaixado;
    }
    return true;
}

// Spreads each invoice over its instalments, since each one may be paid by a different form.
bool CCFGeradorArquivoRegistrosPAF::BuscaDadosNotaFiscal(TotaisPagos& totais) {
    CCFArray<CCFDadosNotaFiscal> notas;
    if (!BuscaNotasNormais(*GetConexoes(), m_parametros.ulPonteiroFilial, m_periodo, &notas))
        return false;
    std::map<uint32_t, uint32_t> formasPorChaveTalvo;
    for (const CCFDadosNotaFiscal& nota : notas) {
        for (const CCFDadosNotaFiscalFatura& fatura : nota.GetRefListaFatura()) {
            const _REG_CF_NOTA_FISCAL_FATURAPS& parcela = fatura.GetDados();
            // The map remembers forms already found, with 0 meaning not found yet. If three
            // instalments carry key 5 and the first search yields pointer 12, the other two reuse
            // 12 without asking the server. The reference lets BuscaFormaDaParcela write straight
            // into the entry.
            uint32_t& forma = formasPorChaveTalvo[parcela.usPonteiroTalvoFormaPagamento];
            if (forma == 0 && !BuscaFormaDaParcela(*GetConexoes(), nota, parcela, &forma))
                return false;
            // An instalment counts on the day its invoice was issued, whatever its own due date.
            totais[{nota.GetDados().ulDataEmissao, forma}] += parcela.vValorParcela;
        }
    }
    return true;
}

bool CCFGeradorArquivoRegistrosPAF::AdicionaLinhasP2() {
    // The same parts are requested in the bulk read and in the single read below, because
    // AdicionaLinhaP2 works out the ICMS or ISS rate from the product it receives, wherever it
    // came from.
    constexpr uint16_t kComAliquotas = LeituraProduto::Cabecalho | LeituraProduto::ICMS | LeituraProduto::ISS;
    CCFArray<CCFDadosTabelaPreco> tabelas;
    CCFArray<CCFDadosProdutoServico> todos;
    if (Failed(GetConexoes()->BuscaTabelasPreco({}, &tabelas, LeituraCadastro::Cabecalho | LeituraCadastro::Filhos)) ||
        Failed(GetConexoes()->BuscaProdutoServico({}, &todos, kComAliquotas)))
        return false;
    // Read once for P2 and the stock's E2 alike.
    m_produtos->Guarda(std::move(todos));
    CCFLinhas linhas;
    uint64_t total = 0, feitos = 0;
    // Items are counted beforehand so that Prossegue can be given a fixed total; skipped items
    // count as done too, so the counter still reaches it.
    for (const CCFDadosTabelaPreco& tabela : tabelas)
        total += tabela.GetRefListaItem().size();
    for (const CCFDadosTabelaPreco& tabela : tabelas) {
        for (const CCFDadosTabelaPrecoItem& dados : tabela.GetRefListaItem()) {
            if (!Prossegue(*GetConexoes(), "Tabelas de preço", feitos++, total))
                return false;
            const _REG_CF_TABELA_PRECO_ITEMPS& item = dados.GetDados();
            if (item.ulPonteiroProdutoServicoChave == 0)
                continue;
            // Declared outside the inner block because produto may point to it until the end of
            // this pass.
            CCFDadosProdutoServico lido;
            const CCFDadosProdutoServico* produto = m_produtos->Guardado(item.ulPonteiroProdutoServicoChave);
            if (produto == nullptr) {
                if (Failed(GetConexoes()->LeBufferProdutoServico(item.ulPonteiroProdutoServicoChave, &lido,
                                                                 kComAliquotas)))
                    return false;
                produto = &lido;
            }
            // Kits get no line. A product in two price tables is passed on twice, once with each
            // table's price.
            if (!produto->GetDados().cEhKitProduto && !AdicionaLinhaP2(*produto, item.vPrecoVenda, linhas))
                return false;
        }
    }
    m_linhas.Anexa(std::move(linhas.Ordena<Leiaute::kP2>()));
    return true;
}

bool CCFGeradorArquivoRegistrosPAF::AdicionaLinhaP2(const CCFDadosProdutoServico& produto, CURRENCY preco,
                                                    CCFLinhas& linhas) {
    const ProdutoFiscal* descricao = m_produtos->Descreve(produto);
    if (descricao == nullptr)
        return false;

    // These starting values suit a service, which keeps this situation and only replaces the rate.
    // A product replaces both, with ICMS found for the branch and its state, while ISS depends on
    // the municipality. Any other type makes the whole generation fail rather than declare a wrong
    // tax.
    uint8_t tributacao = SituacaoTributaria::Servico;
    CURRENCY aliquota = 0;
    if (produto.GetDados().cTipoProdutoServico == TipoProdutoServico::Produto) {
        CCFDadosProdutoServicoICMS icms;
        CCFRotinasAuxiliares::GetAliquotaICMS(m_parametros.ulPonteiroFilial, m_filial.GetEstado(), &produto, &icms);
        tributacao = icms.GetDados().cSituacaoTributaria;
        aliquota = icms.GetDados().vAliquotaICMS;
    } else if (produto.GetDados().cTipoProdutoServico == TipoProdutoServico::Servico) {
        CCFDadosProdutoServicoISS iss;
        CCFRotinasAuxiliares::GetAliquotaISS(m_filial.GetDados().ulPonteiroTalvoMunicipio, &produto, &iss);
        aliquota = iss.GetDados().vAliquotaISS;
    } else {
        return FalhaCom(*GetConexoes(), Msg::ArquivoFiscalNaoGerado);
    }
    linhas.Adiciona<Leiaute::kP2>(CamposProduto(m_cnpj, *descricao), "IAT"_c = GetSiglaIAT(descricao->indicadorIAT),
                                  "IPPT"_c = GetSiglaIPPT(descricao->indicadorPPT), "Tributação"_c = tributacao,
                                  "Alíquota"_c = aliquota, "Preço"_c = preco);
    return true;
}

bool CCFGeradorArquivoRegistrosPAF::AdicionaLinhasE2(const CCFArray<uint32_t>* produtos) {
    // The server holds the stock of its last update alone, or else of today: a period that ended before that day
    // would be declared with a stock that it never had, so its file has none. E3 still tells when the stock that the
    // server holds was taken.
    CCFDadosCtrlEstoque controle;
    if (Failed(GetConexoes()->LeCtrlEstoque(m_parametros.ulPonteiroFilial, &controle)))
        return false;
    const uint32_t atualizacao = controle.GetDados().ulDataAtualizacao;
    // With a period ending on 20240131, an update on 20240205 leaves E2 out and still succeeds,
    // while one on 20240131 lets the lines through. A zero date means no update is recorded, and
    // today takes its place.
    if ((atualizacao != 0 ? atualizacao : CCFDataEx::Agora().GetData()) > m_periodo.fim)
        return true;
    const uint32_t filial = m_parametros.ulPonteiroFilial;
    CCFLinhas linhas;
    const auto adicionaProduto = [&](uint32_t chave) {
        return AdicionaLinhasE2({.ulPonteiroFilial = filial, .ulPonteiroProdutoServicoChave = chave}, linhas);
    };
    // A null list asks for the whole branch in one query, with products grouped. A given list
    // makes one query per key and stops at the first failure, and an empty one succeeds with no
    // lines, so null and empty are not interchangeable.
    if (produtos != nullptr ? !std::ranges::all_of(*produtos, adicionaProduto)
                            : !AdicionaLinhasE2({.ulPonteiroFilial = filial, .cAgruparProdutoTalvo = 1}, linhas))
        return false;
    m_linhas.Anexa(std::move(linhas.Ordena<Leiaute::kE2>()));
    return true;
}

bool CCFGeradorArquivoRegistrosPAF::AdicionaLinhasE2(const _REG_CF_FILTRO_SALDO_ESTOQUEPS& filtro, CCFLinhas& linhas) {
    CCFArray<CCFDadosSaldoEstoque> saldos;
    if (!FoiAtendida(*GetConexoes(), GetConexoes()->BuscaSaldoEstoque(filtro, &saldos)))
        return false;
    // Progress restarts with each query, so with a list of products it runs from zero for each of
    // them.
    uint64_t feitos = 0;
    for (const CCFDadosSaldoEstoque& saldo : saldos) {
        if (!Prossegue(*GetConexoes(), "Estoque", feitos++, saldos.size()))
            return false;
        const ProdutoFiscal* produto = m_produtos->Le(saldo.GetDados().ulPonteiroProdutoServicoChave);
        if (produto == nullptr)
            return false;
        const CURRENCY quantidade = saldo.GetDados().vQuantidadeInicial;
        // A balance of -3 gives '-', while zero counts as positive and gives '+'.
        linhas.Adiciona<Leiaute::kE2>(CamposProduto(m_cnpj, *produto), "Sinal"_c = quantidade < 0 ? '-' : '+',
                                      "Quantidade"_c = quantidade);
    }
    return true;
}

bool CCFGeradorArquivoRegistrosPAF::AdicionaLinhasE3() {
    CCFDadosCtrlEstoque dados;
    if (Failed(GetConexoes()->LeCtrlEstoque(m_parametros.ulPonteiroFilial, &dados)))
        return false;
    const _REG_CF_CTRL_ESTOQUEPS& controle = dados.GetDados();
    CCFDadosEmissorECF ecf;
    // With no ECF recorded for the update, ecf keeps its default contents and the E3 line is still
    // written with the date and time.
    if (controle.ulPonteiroECFAtualizacao != 0 &&
        Failed(GetConexoes()->LeEmissorECF(controle.ulPonteiroECFAtualizacao, &ecf, LeituraCadastro::Cabecalho)))
        return false;
    m_linhas.Adiciona<Leiaute::kE3>(CamposECFCompletos(ecf), "Data"_c = controle.ulDataAtualizacao,
                                    "Hora"_c = controle.ulHoraAtualizacao);
    return true;
}
