/*
 * Compares the totals in each coupon header with the sums of its items and reports every
 * difference as an error. Executa leads to a walk over the month's day files; each day opens its
 * coupon file and its item file, and each coupon that was not cancelled then reads its own range
 * of items from the latter. Faults in the data become messages and not a failed result, so Executa
 * answers S_OK even when a day file could not be opened. m_PosicaoRegistro carries the coupon's
 * position to the messages.
 */
#include "check/CFCheckRelacionamentosCupom.h"

#include <array>
#include <vector>

#include "base/Codigos.h"
#include "check/TextosVerificacao.h"
#include "data/files/CFArqEx.h"
#include "platform/FileSystem.h"

namespace T = TextoVerificacao;

namespace {

constexpr std::string_view kRotuloMes = "cupom fiscal";
constexpr std::string_view kItensDoCupom = "de itens do cupom";

// A header total, the item amount that adds up to it and the words for that sum, in the order of the comparisons.
struct Total {
    // The pointers to members let one loop sum and compare all the totals, so a new comparison
    // needs only a new row in kTotais.
    std::string_view rotulo;
    CURRENCY REG_CF_CUPOM::*cabecalho;
    CURRENCY REG_CF_CUPOM_ITEM::*item;
    std::string_view soma;
};
constexpr std::array kTotais = {
    Total{"Valor Total Itens", &REG_CF_CUPOM::vVlrTotalItens, &REG_CF_CUPOM_ITEM::vVlrTotalItem,
          "soma dos valores totais dos itens"},
    Total{"Valor Total à Pagar", &REG_CF_CUPOM::vVlrTotalAPagar, &REG_CF_CUPOM_ITEM::vVlrFinalItem,
          "soma dos valores finais dos itens"},
    Total{"Valor Total Descontos Itens", &REG_CF_CUPOM::vVlrTotalDescontosItens, &REG_CF_CUPOM_ITEM::vVlrTotalDesconto,
          "soma dos descontos dos itens"},
    Total{"Valor Desconto Condição Pagto", &REG_CF_CUPOM::vVlrDescontoCondicaoPgto,
          &REG_CF_CUPOM_ITEM::vVlrDescontoRateioCondicao, "soma dos rateios de desconto de condição dos itens"},
    Total{"Valor Desconto Especial", &REG_CF_CUPOM::vVlrDescontoEspecial,
          &REG_CF_CUPOM_ITEM::vVlrDescontoRateioEspecial, "soma dos rateios de desconto especial dos itens"},
    // The sale adds up each item's total surcharge, not its unit surcharge.
    Total{"Valor Total Acréscimos Itens", &REG_CF_CUPOM::vVlrTotalAcrescimosItens,
          &REG_CF_CUPOM_ITEM::vVlrTotalAcrescimo, "soma dos acréscimos dos itens"},
    Total{"Valor Acréscimos Condição Pagto", &REG_CF_CUPOM::vVlrAcrescimosCondicaoPagto,
          &REG_CF_CUPOM_ITEM::vVlrAcrescimoRateio, "soma dos rateios de acréscimo de condição dos itens"},
    Total{"Valor Total PIS", &REG_CF_CUPOM::vVlrTotalPis, &REG_CF_CUPOM_ITEM::vVlrPis,
          "soma dos valores de PIS dos itens"},
    Total{"Valor Total COFINS", &REG_CF_CUPOM::vVlrTotalCofins, &REG_CF_CUPOM_ITEM::vVlrCofins,
          "soma dos valores de COFINS dos itens"},
};

}  // namespace

std::string_view CCFCheckRelacionamentos::GetDescricaoComparacao(uint32_t tipo) {
    // Indexed by the value of Comparacao, so the words must keep the order of the enumerators: 2,
    // Maior, gives "maior que a(o)", and 6 or more gives an empty text.
    constexpr std::string_view kPalavras[] = {"igual à(o)",     "diferente da(o)",     "maior que a(o)",
                                              "menor que a(o)", "maior ou igual à(o)", "menor ou igual à(o)"};
    return tipo < std::size(kPalavras) ? kPalavras[tipo] : std::string_view{};
}

// The item file of the day being walked: missing, unopenable or open.
struct CCFCheckRelacionamentosCupom::Itens {
    // `aberto` implies `existe`; `abertura` tells something only when the file exists.
    bool existe = false;
    bool aberto = false;
    HRESULT abertura = S_OK;
    CCFArqEx arquivo{sizeof(REG_CF_CUPOM_ITEM)};
};

HRESULT CCFCheckRelacionamentosCupom::Executa(const _REG_CF_FILTRO_CHECKPS& filtro) {
    // A filter with coupons turned off leaves no message at all, not even those of start and end.
    if (filtro.ucCupom == 0)
        return S_OK;
    return VerificaRelacionamentosMes();
}

HRESULT CCFCheckRelacionamentosCupom::VerificaRelacionamentosMes() {
    const std::string mes = m_DataPeriodo.GetMesAno("/");
    AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::InicioArquivosMes, kRotuloMes, mes));
    (void)VerificaArquivosCupomMes();
    AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::FimArquivosMes, kRotuloMes, mes));
    return S_OK;
}

bool CCFCheckRelacionamentosCupom::VerificaArquivosCupomMes() {
    const bool local = GetBaseLocal();
    const std::string raizCupons = m_Arquivos.GetArqCupomCupom(local);
    const std::string raizItens = m_Arquivos.GetArqCupomItem(local);
    // A date such as 20140315 gives 201403, the form that the days are compared with below. A
    // period of zero gives zero, which lets the days of every month through.
    const uint32_t mes = m_DataPeriodo.GetData() / 100;
    std::vector<uint32_t> dias;
    (void)CCFArquivos::ListaPeriodos(m_Arquivos.GetDiretorio(local), Catalogo::CupomCupom, dias, /*comPastas=*/true);
    for (const uint32_t dia : dias) {
        if (dia == 0 || (mes != 0 && dia / 100 != mes))
            continue;
        m_PeriodoArquivo = dia;
        CCFArqEx cupons(sizeof(REG_CF_CUPOM));
        const std::string nomeCupons = CCFArquivos::MontaArquivoDMA(raizCupons, dia);
        if (!AbreArquivo(cupons, nomeCupons, sizeof(REG_CF_CUPOM)))
            return false;
        const ArquivoEmVerificacao emVerificacao(*this, nomeCupons);
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::MovimentosDia, dia));
        Itens itens;
        const std::string nomeItens = CCFArquivos::MontaArquivoDMA(raizItens, dia);
        // Existence is asked first so that a missing file and one that would not open get
        // different messages. Neither is reported here: VerificaTotaisCupom does so for each
        // coupon that needs the items, so a day with only cancelled coupons says nothing about
        // them.
        itens.existe = platform::FileExists(nomeItens);
        if (itens.existe)
            itens.abertura =
                itens.arquivo.Abrir(nomeItens, ModoArquivo::Leitura, sizeof(REG_CF_CUPOM_ITEM), Criacao::Nunca);
        itens.aberto = itens.existe && Succeeded(itens.abertura);
        VerificaArquivoCupom(cupons, itens);
        (void)cupons.Fechar();
        if (itens.aberto)
            (void)itens.arquivo.Fechar();
    }
    return true;
}

void CCFCheckRelacionamentosCupom::VerificaArquivoCupom(CCFArqEx& cupons, Itens& itens) {
    VerificaRegistroZero(cupons);
    // Record zero holds no coupon, and a partial record at the end is not counted: a length of ten
    // and a half records gives 10, and the loop reads 1 to 9.
    const int64_t quantidade = std::max<int64_t>(cupons.GetLength(), 0) / int64_t{sizeof(REG_CF_CUPOM)};
    for (int64_t i = 1; i < quantidade; ++i) {
        REG_CF_CUPOM cupom{};
        m_PosicaoRegistro = i;
        if (Failed(cupons.Le(i, &cupom)))
            AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::FalhaLeitura, i));
        else if (cupom.cSituacao != SituacaoCupom::Cancelado)
            VerificaTotaisCupom(cupom, itens);
        // Asked after each record, read or not. Stopping at record 4 of 10 passes on 5 as the
        // number left unread.
        if (ArquivoEsgotado()) {
            EncerraArquivoEsgotado(quantidade - i - 1);
            return;
        }
    }
}

void CCFCheckRelacionamentosCupom::VerificaTotaisCupom(const REG_CF_CUPOM& cupom, Itens& itens) {
    if (!itens.existe) {
        AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::ArquivoInexistente, kItensDoCupom));
        return;
    }
    if (!itens.aberto) {
        ReportaFalhaAbertura(itens.arquivo.GetNome(), itens.abertura);
        return;
    }
    // Summed while read, so that a damaged count costs no more than the reads up to the end of the file. 128 bits hold
    // any sum of the file's 64-bit amounts.
    std::array<__int128, kTotais.size()> somas{};
    for (uint32_t n = 0; n < cupom.ulQuantItens; ++n) {
        // Widened before adding, since the sum of two 32-bit values could wrap round to a low
        // position and read another coupon's items.
        const int64_t posicao = int64_t{cupom.ulPosicaoItens} + n;
        REG_CF_CUPOM_ITEM item{};
        if (Failed(itens.arquivo.Le(posicao, &item))) {
            AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::FalhaLeitura, posicao));
            // The sums are dropped here, because a partial one would report differences that the
            // data may not have.
            return;
        }
        // A cancelled item still takes a place in the coupon's range, so it is read and counted in
        // `n` but adds nothing.
        if (item.cSituacaoItem == SituacaoItem::Cancelado)
            continue;
        for (size_t t = 0; t < kTotais.size(); ++t)
            somas[t] += item.*kTotais[t].item;
    }
    for (size_t t = 0; t < kTotais.size(); ++t) {
        // The comparison is exact, with no tolerance. A header of 1000 against items of 600 and
        // 300 gives 1000 > 900, reported as Maior.
        const __int128 valor = cupom.*kTotais[t].cabecalho;
        if (valor == somas[t])
            continue;
        const auto comparacao = static_cast<uint32_t>(valor < somas[t] ? Comparacao::Menor : Comparacao::Maior);
        AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::TotalDivergente, m_PosicaoRegistro, kTotais[t].rotulo,
                                                             GetDescricaoComparacao(comparacao), kTotais[t].soma));
    }
}
