/*
 * Goes through the stored coupons of a period and rewrites the tax fields of their items from the
 * current registers, then brings each coupon's PIS and COFINS totals into line. Executa finds the
 * coupons and holds the mark on the coupon files, AtualizaCupom compares and rewrites the records
 * of one coupon, and AtualizaItem refreshes an item in memory according to the flags. The product
 * filter, the flags and the changed days are members shared by these steps, and Executa sets them
 * anew before anything else. MontaResumo turns the changed days into messages once the files are
 * done.
 */
#include "rules/fiscal/CFAtualizaInfoFiscalFacade.h"

#include "base/Codigos.h"
#include "base/dates/CFDataEx.h"
#include "base/money/Moeda.h"
#include "base/text/Formata.h"
#include "data/access/CFBufferDados.h"
#include "data/files/Tabelas.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "platform/Clock.h"
#include "rules/CFRotinasAuxiliares.h"
#include "rules/calculo/Aritmetica.h"
#include "rules/calculo/CFOPVenda.h"

namespace {

using Item = REG_CF_CUPOM_ITEM;
using Rotinas = CCFRotinasAuxiliares;

constexpr std::string_view kOrigem = "CCFAtualizaInfoFiscalFacade::Executa";

// The tills go on sending coupons meanwhile, and give up when they wait too long for the lock.
constexpr std::chrono::seconds kTempoComMarca{5};
constexpr std::chrono::milliseconds kTempoSemMarca{500};

// The top level of the summary, above TipoMensagem::Recuo.
constexpr uint8_t kMensagemSemRecuo = 4;

// Takes the rates in force on the coupon's movement date, not on the day of the run, and works the
// amounts out from the final value and quantity already stored. The revenue nature and the
// accounting account are refreshed along with them.
void AtualizaPisCofins(Item& item, const CCFDadosProdutoServico& produto, const REG_CF_CUPOM& cupom) {
    const auto valor = [&](const CCFDadosProdutoServicoPisCofins& tributo) {
        return Rotinas::CalculaPisCofins(tributo.GetCST(), tributo.GetFatorIncidencia(), item.vVlrFinalItem,
                                         item.vQuantidade);
    };
    CCFDadosProdutoServicoPisCofins pis;
    Rotinas::GetAliquotaPIS(cupom.ulPonteiroFilial, cupom.ulDataMovimentacao, &produto, &pis);
    item.vFatorIncidenciaPis = pis.GetFatorIncidencia();
    item.vFatorIncidenciaDiferidaPis = pis.GetAliquotaDiferenciada();
    item.usCSTPIS = pis.GetCST();
    item.usCstDiferidaPis = pis.GetCSTDiferenciada();
    item.vVlrPis = valor(pis);

    CCFDadosProdutoServicoPisCofins cofins;
    Rotinas::GetAliquotaCOFINS(cupom.ulPonteiroFilial, cupom.ulDataMovimentacao, &produto, &cofins);
    item.vFatorIncidenciaCofins = cofins.GetFatorIncidencia();
    item.vFatorIncidenciaDiferidaCofins = cofins.GetAliquotaDiferenciada();
    item.usCSTCOFINS = cofins.GetCST();
    item.usCstDiferidaCofins = cofins.GetCSTDiferenciada();
    item.vVlrCofins = valor(cofins);

    CCFDadosProdutoServicoInfoFiscal info;
    Rotinas::GetInfoFiscalFilial(cupom.ulPonteiroFilial, &produto, &info);
    item.ulPonteiroTalvoNaturezaReceita = info.GetPonteiroTalvoNaturezaReceita();
    item.ulPonteiroTalvoContaContabilSPED = info.GetPonteiroTalvoContaContabilSPED();
}

void AtualizaSituacaoICMS(Item& item, const CCFDadosProdutoServico& produto, const CCFDadosProdutoServicoICMS& icms) {
    item.cPonteiroTalvoSituacaoTributaria = icms.GetPonteiroTalvoSituacaoTributaria();
    item.cPonteiroTalvoCSOSN = icms.GetPonteiroTalvoCSOSN();
    // The two pointers above are set for any kind, but the code texts only for a product, so a
    // service keeps the texts it has.
    if (produto.GetTipoProdutoServico() == TipoProdutoServico::Produto) {
        GravaCampo(item.szCodigoSituacaoTributaria, icms.GetCodigoSituacaoTributaria());
        GravaCampo(item.szCodigoCSOSN, icms.GetCodigoCSOSN());
    }
}

// What was charged stands, so a percentage is taken as already contained in the price.
void AtualizaIPI(Item& item, const CCFDadosProdutoServico& produto, uint32_t filial) {
    CCFDadosProdutoServicoIPI ipi;
    Rotinas::GetAliquotaIPI(filial, &produto, &ipi);
    // For TipoIPI::Valor this is already the amount per unit. Otherwise it is a percentage: a
    // price of 110.00 at 10 gives 110.00 - 110.00 / 1.10, which is 10.00.
    CURRENCY unitario = ipi.GetAliquotaValorIPI();
    if (ipi.GetTipoIPI() != TipoIPI::Valor)
        unitario = item.vVlrUnitario -
                   DivideEmDouble(item.vVlrUnitario, 1_cy + DivideEmDouble(ipi.GetAliquotaValorIPI(), 100_cy));
    item.vVlrUnitarioIPI = ArredondaCentavos(unitario);
    item.vVlrTotalIPI = MultiplicaCY(item.vVlrUnitarioIPI, item.vQuantidade);
    // Scales the total to what was finally charged. With two units at 110.00, the IPI total is
    // 20.00 on 220.00; a final value of 198.00 brings it to 18.00.
    item.vVlrIPI = DivideEmDouble(MultiplicaCY(item.vVlrFinalItem, item.vVlrTotalIPI), item.vVlrTotalItem);
    GravaCampo(item.szCodigoTributacaoSaidaIPI, ipi.GetCodigoTributacaoSaidaIPI());
}

void AtualizaCFOP(Item& item, const CCFDadosProdutoServico& produto, const CCFDadosProdutoServicoICMS& icms,
                  const CCFDadosFilial& filial) {
    // The tax situation comes from the register and not from the item, so the CFOP is the same
    // whether or not the ICMS fields are refreshed in this run.
    const CFOPVenda cfop = CFOPVenda::Escolhe(filial, produto, icms.GetSituacaoTributaria());
    item.usPonteiroTalvoCFOP = cfop.ponteiroTalvo;
    GravaCampo(item.szCodigoCFOP, cfop.codigo);
}

}  // namespace

// Rewrites in stretches: it marks the files, handles coupons for about five seconds, concludes,
// pauses and marks again. The first failure ends the run, and then no summary is delivered.
HRESULT CCFAtualizaInfoFiscalFacade::Executa(const _REG_CF_FILTRO_ATUALIZA_INFO_FISCALPS& filtro,
                                             _REG_CF_LISTA_TIPO_MENSAGEMPS* resultado) {
    const auto produtos = LeLista(filtro, &_REG_CF_FILTRO_ATUALIZA_INFO_FISCALPS::pListaPtrProdutoServico);
    // A set, so repeated products do no harm and the lookup for each item stays cheap.
    m_produtos = {produtos.begin(), produtos.end()};
    m_flags = filtro.usFlagsAtualizacao;
    // Otherwise a second run on the same object would report the days of the first one too.
    m_diasAlterados.clear();
    // The registers have just been corrected: that is why this runs.
    GetConexoes()->LimparBuffer();

    // The positions are fetched once, before the files are marked, so the loop works through a
    // fixed list.
    CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS> cupons;
    CF_RETORNA_SE_FALHA(GetConexoes()->BuscaPonteirosCupomFiscal(
        {.ulDataEmissaoInicial = filtro.ulPeriodoInicial, .ulDataEmissaoFinal = filtro.ulPeriodoFinal}, &cupons));

    CCFArqBufferCupom tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(tabela.Marcar(CF_MARCA_CUPOM, kOrigem));
    auto marcadoEm = platform::Uptime();
    for (const _REG_CF_POSICAO_CUPOMPS& posicao : LeLista(cupons, &_REG_CF_LISTA_POSICAO_CUPOMPS::pLista)) {
        // Checked only between coupons, so the mark is not given up while an item is rewritten and
        // its coupon's totals are not.
        if (platform::Uptime() - marcadoEm >= kTempoComMarca) {
            CF_RETORNA_SE_FALHA(tabela.Conclui());
            platform::Sleep(kTempoSemMarca);
            CF_RETORNA_SE_FALHA(tabela.Marcar(CF_MARCA_CUPOM, kOrigem));
            marcadoEm = platform::Uptime();
        }
        // Date and position belong together: the position is read from what is opened for this
        // date.
        CF_RETORNA_SE_FALHA(tabela.Abrir(posicao.ulDataPosicao, ModoArquivo::Gravacao));
        CF_RETORNA_SE_FALHA(AtualizaCupom(tabela, posicao.ulPosicao));
    }
    CF_RETORNA_SE_FALHA(tabela.Conclui());
    CopiarListaPara(*resultado, &_REG_CF_LISTA_TIPO_MENSAGEMPS::pLista, MontaResumo());
    return S_OK;
}

// Works on copies, because RegravaAlterado is given both the record as it was read and the changed
// one. The totals are added up again from the items, not adjusted by the differences.
HRESULT CCFAtualizaInfoFiscalFacade::AtualizaCupom(CCFArqBufferCupom& tabela, uint32_t posicao) {
    REG_CF_CUPOM cupom;
    CF_RETORNA_SE_FALHA(tabela.cupons.Le(posicao, cupom));
    std::vector<Item> itens;
    CF_RETORNA_SE_FALHA(tabela.itens.LeLista(cupom.ulPosicaoItens, cupom.ulQuantItens, itens));

    CURRENCY pis = 0;
    CURRENCY cofins = 0;
    for (uint32_t i = 0; i < itens.size(); ++i) {
        Item item = itens[i];
        // A cancelled item is neither refreshed nor counted in the totals.
        if (item.cSituacaoItem == SituacaoItem::Cancelado)
            continue;
        // The filter holds back only the refresh. Items of other products go on to the sums below,
        // since the coupon's totals cover them as well.
        if (m_produtos.empty() || m_produtos.contains(item.ulPonteiroProdutoServicoChave))
            CF_RETORNA_SE_FALHA(AtualizaItem(cupom, item));
        // Compares the whole record, so an item whose refreshed fields equal the stored ones is
        // not rewritten and its day is not reported.
        if (std::memcmp(&item, &itens[i], sizeof item) != 0) {
            // A change in place: an item changed outside the system keeps its broken seal.
            CF_RETORNA_SE_FALHA(tabela.itens.RegravaAlterado(cupom.ulPosicaoItens + i, itens[i], item));
            m_diasAlterados[cupom.ulPonteiroFilial][cupom.ulPonteiroEmissorECF].insert(cupom.ulDataMovimentacao);
        }
        pis += item.vVlrPis;
        cofins += item.vVlrCofins;
    }

    // Tested apart from the items: totals that disagree with the sums are rewritten even when no
    // item changed, but that alone adds no day to the summary.
    if (pis == cupom.vVlrTotalPis && cofins == cupom.vVlrTotalCofins)
        return S_OK;
    REG_CF_CUPOM alterado = cupom;
    alterado.vVlrTotalPis = pis;
    alterado.vVlrTotalCofins = cofins;
    return tabela.cupons.RegravaAlterado(posicao, cupom, alterado);
}

HRESULT CCFAtualizaInfoFiscalFacade::AtualizaItem(const REG_CF_CUPOM& cupom, Item& item) {
    // An item of a product that the ERP deleted keeps what it has, whatever its branch.
    const CCFDadosProdutoServico* produto = nullptr;
    CF_RETORNA_SE_FALHA(GetConexoes()->VeBufferProdutoServico(item.ulPonteiroProdutoServicoChave, &produto));
    // Success and not a failure, so the coupon's other items are still handled and this one's
    // stored amounts still count.
    if (produto->GetExcluido())
        return S_OK;
    CCFDadosFilial filial;
    CF_RETORNA_SE_FALHA(GetConexoes()->LeBufferFilial(cupom.ulPonteiroFilial, &filial));
    // The product seen lasts only until the next buffered read; from the cache again, it is not read twice.
    CF_RETORNA_SE_FALHA(GetConexoes()->VeBufferProdutoServico(item.ulPonteiroProdutoServicoChave, &produto));
    CCFDadosProdutoServicoICMS icms;
    // Read whatever the flags, because both the ICMS step and the CFOP step use it.
    Rotinas::GetAliquotaICMS(cupom.ulPonteiroFilial, filial.GetEstado(), produto, &icms);

    // The flags are independent bits, and fields whose bit is not set stay as stored.
    if (m_flags & FlagAtualizaInfoFiscal::PisCofins)
        AtualizaPisCofins(item, *produto, cupom);
    if (m_flags & FlagAtualizaInfoFiscal::SituacaoTributariaICMS)
        AtualizaSituacaoICMS(item, *produto, icms);
    if (m_flags & FlagAtualizaInfoFiscal::IPI)
        AtualizaIPI(item, *produto, cupom.ulPonteiroFilial);
    if (m_flags & FlagAtualizaInfoFiscal::CFOP)
        AtualizaCFOP(item, *produto, icms, filial);
    return S_OK;
}

// Writes one line per branch, printer and day, each level indented further than the last. The maps
// and the set give ascending order without repeats, and a run without changes yields an empty
// list.
CCFArray<CCFDadosTipoMensagem> CCFAtualizaInfoFiscalFacade::MontaResumo() const {
    CCFArray<CCFDadosTipoMensagem> mensagens;
    const auto adiciona = [&](uint8_t tipo, const std::string& texto) {
        CCFDadosTipoMensagem mensagem;
        mensagem.SetTipoMensagem(tipo);
        mensagem.SetMensagem(texto);
        mensagens.Adiciona(std::move(mensagem));
    };
    for (const auto& [filial, emissores] : m_diasAlterados) {
        adiciona(kMensagemSemRecuo, Formata("Atualizações Filial %d:\r\n", filial));
        for (const auto& [emissor, dias] : emissores) {
            adiciona(TipoMensagem::Recuo, Formata("Atualizações ECF %d:\r\n", emissor));
            for (const uint32_t dia : dias)
                adiciona(TipoMensagem::RecuoDuplo, Formata("Atualizado dia %s\r\n", CCFDataEx(dia).GetData("/")));
        }
    }
    return mensagens;
}
