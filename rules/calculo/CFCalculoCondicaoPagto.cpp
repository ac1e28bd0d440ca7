/*
 * Splits an amount into dated instalments by a condition's percentages, or spreads the total again
 * after one instalment was edited. A discount comes off before the split, while a surcharge is
 * calculated and shared out after it, because it can depend on the first instalment. Each split
 * rounds its parts to the cent and hands the difference to one instalment. Both entry points leave
 * their result in m_pagamento, which the next call replaces.
 */
#include "rules/calculo/CFCalculoCondicaoPagto.h"

#include <algorithm>
#include <ranges>

#include "base/dates/CFDataEx.h"
#include "base/money/Decimal.h"
#include "base/money/Moeda.h"

namespace {

using Parcelas = std::span<CCFDadosPagamentoParcela>;

DECIMAL Dec(CURRENCY valor) {
    return DECIMAL::DeCurrency(valor);
}

CURRENCY AoCentavo(const DECIMAL& valor) {
    return valor.Arredondado(2).ParaCurrency();
}

// parte / todo of an amount.
CURRENCY Fracao(CURRENCY parte, CURRENCY todo, CURRENCY valor) {
    return AoCentavo(Dec(parte) / Dec(todo) * Dec(valor));
}

// A month is 30 days whatever the calendar says, so 45 days count as 1.5.
DECIMAL Meses(const DECIMAL& dias) {
    return dias / 30_dec;
}

DECIMAL Potencia(const DECIMAL& base, const DECIMAL& expoente) {
    DECIMAL resultado;
    PotenciaDecimal(&base, &resultado, &expoente);
    return resultado;
}

// What rounding left over goes to the last instalment that stays positive with it.
void AbsorveDiferenca(Parcelas parcelas, CURRENCY diferenca) {
    // The whole difference goes to a single instalment, searched from the end. 100.00 in three
    // gives 33.33 each, 99.99 together, and the last becomes 33.34. If none would stay positive,
    // nothing changes.
    for (CCFDadosPagamentoParcela& parcela : parcelas | std::views::reverse) {
        if (parcela.GetValorParcela() + diferenca > 0) {
            parcela.SetValorParcela(parcela.GetValorParcela() + diferenca);
            return;
        }
    }
}

}  // namespace

void CCFCalculoCondicaoPagto::SetCondicaoPagamento(const CCFDadosCondicaoPagto* condicao, CURRENCY valor,
                                                   uint32_t data) {
    m_dataBase = data != 0 ? data : CCFDataEx::Hoje().GetData();
    m_condicao = *condicao;
    // Instalments are appended later, so those of an earlier call must go first.
    m_pagamento.Limpar();
    m_pagamento.SetVlrInicial(valor);
    CarregarPagamento();
}

void CCFCalculoCondicaoPagto::AlteraParcela(int64_t indice, const CCFDadosCondicaoPagto* condicao,
                                            const CCFDadosPagamento* pagamento) {
    m_pagamento = *pagamento;
    m_condicao = *condicao;
    RecalculaPercentualParcelas();

    CCFArray<CCFDadosPagamentoParcela>& parcelas = *m_pagamento.GetPtrListaParcela();
    const int64_t quantidade = m_condicao.GetQuantidadeParcela();
    // The payment may hold more instalments than the condition, but not fewer. The check follows
    // the copies above, so when it throws, the earlier result is already gone.
    if (indice < 0 || indice >= quantidade || quantidade > parcelas.GetSize())
        LancaArgumentoInvalido("parcela fora da condição de pagamento");
    // The free instalments are those that get a new value. Of four, changing index 1 frees 2 and 3
    // and keeps 0; changing index 3 frees 0 to 2. A single instalment leaves none free and keeps
    // the value it was given.
    const bool ehUltima = indice == quantidade - 1;
    const int64_t inicioLivres = ehUltima ? 0 : indice + 1;
    const int64_t fimLivres = ehUltima ? indice : quantidade;

    // What the fixed instalments leave is shared by the condition's percentages, not by the old
    // values. With 300.00 in three equal parts and the second changed to 150.00, the rest is
    // 300.00 - 100.00 - 150.00 = 50.00, all for the third.
    CURRENCY resto = m_pagamento.GetVlrTotalPagar();
    CURRENCY peso = 0;
    for (int64_t i = 0; i < quantidade; ++i) {
        if (i >= inicioLivres && i < fimLivres)
            peso += m_condicao.GetRefParcela(i).GetPercentualParcela();
        else
            resto -= parcelas[i].GetValorParcela();
    }
    CURRENCY soma = 0;
    for (int64_t i = inicioLivres; i < fimLivres; ++i) {
        parcelas[i].SetValorParcela(Fracao(m_condicao.GetRefParcela(i).GetPercentualParcela(), peso, resto));
        soma += parcelas[i].GetValorParcela();
    }
    AbsorveDiferenca(Parcelas(parcelas).subspan(inicioLivres, fimLivres - inicioLivres), resto - soma);
}

void CCFCalculoCondicaoPagto::CarregarPagamento() {
    if (m_condicao.GetTipoDescAcresc() == TipoDescAcresc::Desconto)
        m_pagamento.SetVlrDescontos(CalcularVlrDesconto());
    const CURRENCY liquido = m_pagamento.GetVlrInicial() - m_pagamento.GetVlrDescontos();
    RecalculaPercentualParcelas();

    // The down payment is number 0, so the instalment after it is number 1 with or without one.
    uint32_t numero = m_condicao.GetPossuiEntrada() ? 0 : 1;
    CURRENCY soma = 0;
    for (const CCFDadosCondicaoPagtoParcela& prazo : m_condicao.GetRefListaParcela()) {
        CCFDataEx vencimento(m_dataBase);
        vencimento.SomaDias(static_cast<int32_t>(prazo.GetQtdDias()));
        CCFDadosPagamentoParcela parcela;
        parcela.SetNroParcela(numero++);
        parcela.SetNroDias(prazo.GetQtdDias());
        parcela.SetDataVencimento(vencimento.GetData());
        parcela.SetPercentualParcela(prazo.GetPercentualParcela());
        parcela.SetValorParcela(Fracao(prazo.GetPercentualParcela(), 100_cy, liquido));
        soma += parcela.GetValorParcela();
        m_pagamento.AdicionaParcela(parcela);
    }
    AbsorveDiferenca(*m_pagamento.GetPtrListaParcela(), liquido - soma);

    // Has to wait for the instalments: CalcularVlrAcrescimo may read the first one, and
    // DistribuirAcrescimo adds to their values. The amount is stored between the two because the
    // second reads it from m_pagamento.
    if (m_condicao.GetTipoDescAcresc() == TipoDescAcresc::Acrescimo) {
        m_pagamento.SetVlrAcrescimos(CalcularVlrAcrescimo());
        DistribuirAcrescimo();
    }
    m_pagamento.SetVlrTotalPagar(liquido + m_pagamento.GetVlrAcrescimos());
}

// Equal shares are stored with two decimals and one of them adjusted (33.33, 33.33, 33.34): make them equal again.
void CCFCalculoCondicaoPagto::RecalculaPercentualParcelas() {
    CCFArray<CCFDadosCondicaoPagtoParcela>& prazos = *m_condicao.GetPtrListaParcela();
    const CURRENCY igual = DivideCY(100_cy, InteiroParaCY(prazos.GetSize()));
    // One share may differ from the truncated equal one. 33.33, 33.33 and 33.34 have one that
    // differs, so all become 33.3333; 50, 30 and 20 have three and stay as they are.
    const auto difere = [&](const auto& prazo) { return prazo.GetPercentualParcela() != TruncaCentavos(igual); };
    if (std::ranges::count_if(prazos, difere) > 1)
        return;
    for (CCFDadosCondicaoPagtoParcela& prazo : prazos)
        prazo.SetPercentualParcela(igual);
}

CURRENCY CCFCalculoCondicaoPagto::CalcularVlrDesconto() const {
    return Fracao(m_condicao.GetPercentualDescAcresc(), 100_cy, m_pagamento.GetVlrInicial());
}

CURRENCY CCFCalculoCondicaoPagto::CalcularVlrAcrescimo() const {
    // The base is the amount before the surcharge, less the first instalment when the down payment
    // is to be taken off.
    CURRENCY base = m_pagamento.GetVlrInicial();
    if (m_condicao.GetAbaterEntrada())
        base -= m_pagamento.GetRefParcela(0).GetValorParcela();

    if (m_condicao.GetTipoAcrescimo() == TipoAcrescimo::Percentual)
        return AoCentavo(Dec(base) * Dec(DivideCY(m_condicao.GetPercentualDescAcresc(), 100_cy)));
    if (m_condicao.GetTipoAcrescimo() != TipoAcrescimo::Juros)
        return 0;
    if (m_condicao.GetTipoJuros() == TipoJuros::Simples)
        return CalcularJurosSimples(base);
    return m_condicao.GetTipoJuros() == TipoJuros::Compostos ? CalcularJurosComposto(base) : 0;
}

CURRENCY CCFCalculoCondicaoPagto::CalcularJurosSimples(CURRENCY base) const {
    DECIMAL dias;
    // The time is that of the last instalment or the average of them all; another kind of
    // amortization leaves 0 days and so no interest. For 1000.00 at 1% with 30, 60 and 90 days,
    // the first way gives 3 months and 30.00, the second 2 months and 20.00.
    if (m_condicao.GetTipoAmortizacao() == TipoAmortizacao::UltimaParcela) {
        dias = DECIMAL::DeInteiro(DiasUltimaParcela());
    } else if (m_condicao.GetTipoAmortizacao() == TipoAmortizacao::PorParcela) {
        for (const CCFDadosCondicaoPagtoParcela& prazo : m_condicao.GetRefListaParcela())
            dias += DECIMAL::DeInteiro(prazo.GetQtdDias());
        dias /= DECIMAL::DeInteiro(m_condicao.GetQuantidadeParcela());
    }
    // As a CURRENCY the rate keeps four decimals, so 1.2345% counts as 0.0123. Compound interest
    // divides in DECIMAL and keeps the whole rate.
    const DECIMAL taxa = Dec(DivideCY(m_condicao.GetPercentualDescAcresc(), 100_cy));
    return ArredondaCentavosPar((Meses(dias) * taxa * Dec(base)).ParaCurrency());
}

CURRENCY CCFCalculoCondicaoPagto::CalcularJurosComposto(CURRENCY base) const {
    const DECIMAL meses = Meses(DECIMAL::DeInteiro(DiasUltimaParcela()));
    const DECIMAL taxa = Dec(m_condicao.GetPercentualDescAcresc()) / 100_dec;
    const DECIMAL fator = 1_dec + taxa;
    // Interest on the full base until the last due date: 1000.00 at 2% for 60 days gives 1000.00 x
    // (1.02² - 1) = 40.40.
    if (m_condicao.GetTipoAmortizacao() == TipoAmortizacao::UltimaParcela)
        return AoCentavo(Dec(base) * (Potencia(fator, meses) - 1_dec));
    if (m_condicao.GetTipoAmortizacao() != TipoAmortizacao::PorParcela)
        return 0;

    // Constant payments, due at the start of each period when the down payment is one of them.
    const bool antecipadas = m_condicao.GetPossuiEntrada() && !m_condicao.GetAbaterEntrada();
    // The number of payments comes from the last due date, not from the count of instalments; a
    // down payment that is one of them adds a period at time zero.
    const DECIMAL periodos = antecipadas ? meses + 1_dec : meses;
    const DECIMAL divisor = antecipadas ? Potencia(fator, periodos) - 1_dec : 1_dec - Potencia(fator, -meses);
    if (divisor.EhZero())  // no rate or no time, so no interest
        return 0;
    const DECIMAL prestacao = Dec(base) * (antecipadas ? Potencia(fator, meses) * taxa : taxa) / divisor;
    // The payment is rounded before it is multiplied, so the interest matches payments in whole
    // cents. 1000.00 at 2% over 30 days with a down payment gives 2 payments of 504.95, 1009.90 in
    // all, hence 9.90.
    return AoCentavo(prestacao.Arredondado(2) * periodos - Dec(base));
}

void CCFCalculoCondicaoPagto::DistribuirAcrescimo() {
    Parcelas parcelas = *m_pagamento.GetPtrListaParcela();
    // A down payment taken off the base bears no surcharge, so it gets no share.
    if (m_condicao.GetAbaterEntrada() && !parcelas.empty())
        parcelas = parcelas.subspan(1);

    // Shares are taken of this sum and not of 100, since the down payment may be out and three
    // times 33.3333 is 99.9999. A surcharge of 10.00 over three equal instalments adds 3.33 to
    // each, and the last takes the remaining 0.01.
    CURRENCY peso = 0;
    for (const CCFDadosPagamentoParcela& parcela : parcelas)
        peso += parcela.GetPercentualParcela();
    CURRENCY resto = m_pagamento.GetVlrAcrescimos();
    for (CCFDadosPagamentoParcela& parcela : parcelas) {
        const CURRENCY parte = Fracao(parcela.GetPercentualParcela(), peso, m_pagamento.GetVlrAcrescimos());
        parcela.SetValorParcela(parcela.GetValorParcela() + parte);
        resto -= parte;
    }
    AbsorveDiferenca(parcelas, resto);
}

// Last in the list's order; the days are not compared.
uint32_t CCFCalculoCondicaoPagto::DiasUltimaParcela() const {
    return m_condicao.GetRefParcela(m_condicao.GetQuantidadeParcela() - 1).GetQtdDias();
}
