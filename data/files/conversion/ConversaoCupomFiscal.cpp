// The coupon group's day files, layouts 1 to 5.

#include <optional>
#include <unordered_map>

#include "base/settings/Paths.h"
#include "base/text/CampoTexto.h"
#include "base/text/Formata.h"
#include "data/files/MsgArquivos.h"
#include "data/files/conversion/LayoutsCupomFiscal.h"
#include "data/files/conversion/PassosConversao.h"
#include "platform/FileSystem.h"

namespace {

// The day is the number in the last twelve characters of a file's path: yyyymmdd.DAT.
constexpr size_t kCaracteresDia = 12;

void CopiaTextos(TextosItem& novo, const TextosItem& antigo) {
    CopiaCampo(novo.szCodigoAliquota, antigo.szCodigoAliquota);
    CopiaCampo(novo.szCodigoSituacaoTributaria, antigo.szCodigoSituacaoTributaria);
    CopiaCampo(novo.szCodigoCSOSN, antigo.szCodigoCSOSN);
    CopiaCampo(novo.szCodigoTributacaoSaidaIPI, antigo.szCodigoTributacaoSaidaIPI);
    CopiaCampo(novo.szCodigoCFOP, antigo.szCodigoCFOP);
}

void CopiaTransacao(TransacaoTEF& novo, const TransacaoTEF& antigo) {
    novo = antigo;
    CopiaCampo(novo.szRedeAdquirente, antigo.szRedeAdquirente);
    CopiaCampo(novo.szNSU, antigo.szNSU);
    CopiaCampo(novo.szCodigoAutenticacao, antigo.szCodigoAutenticacao);
    CopiaCampo(novo.szCodigoAutorizacao, antigo.szCodigoAutorizacao);
    CopiaCampo(novo.szCodigoControle, antigo.szCodigoControle);
    CopiaCampo(novo.szNomeCartaoAdministradora, antigo.szNomeCartaoAdministradora);
}

void ConverteRegistroCupom(const REG_CF_CUPOM_V1& antigo, REG_CF_CUPOM& novo) {
    std::memcpy(&novo.vVlrDescontoEspecial, antigo.vValores, sizeof antigo.vValores);
    novo.ulChaveMensagem = antigo.ulChaveMensagem;
    novo.ulChaveMD5Emissor = antigo.ulChaveMD5Emissor;
    std::memcpy(&novo.ulChaveCompostaPVDAV, antigo.cDocumento, sizeof antigo.cDocumento);
}

// The fields that the items of layouts 1 to 3 share; what a newer layout adds stays zero.
template <class Antigo, class Novo>
void CopiaItemAteV03(const Antigo& antigo, Novo& novo) {
    novo.valores = antigo.valores;
    novo.vVlrDescontoRateio = antigo.vVlrDescontoRateio;
    novo.calculo = antigo.calculo;
    novo.vVlrTotalAproxTributos = antigo.vVlrTotalAproxTributos;
    novo.referencias = antigo.referencias;
    novo.codigos = antigo.codigos;
    CopiaTextos(novo.textos, antigo.textos);
    novo.situacao = antigo.situacao;
}

void ConverteRegistroItemV01pV02(const REG_CF_CUPOM_ITEM_V1& antigo, REG_CF_CUPOM_ITEM_V2& novo) {
    CopiaItemAteV03(antigo, novo);
}

void ConverteRegistroItemV02pV03(const REG_CF_CUPOM_ITEM_V2& antigo, REG_CF_CUPOM_ITEM_V3& novo) {
    CopiaItemAteV03(antigo, novo);
}

void ConverteRegistroItemV03pV04(const REG_CF_CUPOM_ITEM_V3& antigo, REG_CF_CUPOM_ITEM_V4& novo) {
    novo.valores = antigo.valores;
    novo.vVlrDescontoRateioKit = antigo.vVlrDescontoRateioKit;
    novo.vVlrDescontoRateio = antigo.vVlrDescontoRateio;
    novo.calculo = antigo.calculo;
    novo.vVlrTotalAproxTributos = antigo.vVlrTotalAproxTributos;
    novo.referencias = antigo.referencias;
    novo.ulPonteiroTabelaPreco = antigo.ulPonteiroTabelaPreco;
    novo.ulPonteiroKit = antigo.ulPonteiroKit;
    novo.codigos = antigo.codigos;
    CopiaTextos(novo.textos, antigo.textos);
    novo.situacao = antigo.situacao;
}

// Layout 4 had one apportioned discount; all of it came from the special discount.
void ConverteRegistroItemV04pV05(const REG_CF_CUPOM_ITEM_V4& antigo, REG_CF_CUPOM_ITEM_V5& novo) {
    novo.valores = antigo.valores;
    novo.vVlrDescontoRateioKit = antigo.vVlrDescontoRateioKit;
    novo.vVlrDescontoRateioEspecial = antigo.vVlrDescontoRateio;
    novo.vVlrDescontoRateio = antigo.vVlrDescontoRateio;
    novo.calculo = antigo.calculo;
    novo.vVlrTotalAproxTributos = antigo.vVlrTotalAproxTributos;
    novo.vVlrAproxTributosFederais = antigo.vVlrAproxTributosFederais;
    novo.vVlrAproxTributosRegionais = antigo.vVlrAproxTributosRegionais;
    novo.referencias = antigo.referencias;
    novo.ulPonteiroTabelaPreco = antigo.ulPonteiroTabelaPreco;
    novo.ulPonteiroKit = antigo.ulPonteiroKit;
    novo.codigos = antigo.codigos;
    CopiaTextos(novo.textos, antigo.textos);
    novo.situacao = antigo.situacao;
}

void ConverteRegistroTEFV01pV02(const REG_CF_CUPOM_TEF_V1& antigo, REG_CF_CUPOM_TEF_V4& novo) {
    CopiaTransacao(novo.transacao, antigo.transacao);
}

void ConverteRegistroTEFV04pV05(const REG_CF_CUPOM_TEF_V4& antigo, REG_CF_CUPOM_TEF& novo) {
    TransacaoTEF transacao{};
    CopiaTransacao(transacao, antigo.transacao);
    std::memcpy(&novo, &transacao, offsetof(TransacaoTEF, cQuantidadeParcelas));
    novo.cQuantidadeParcelas = transacao.cQuantidadeParcelas;
    novo.cComando = transacao.cComando;
    novo.cTipoTransacao = transacao.cTipoTransacao;
    novo.cTipoFinanciamento = transacao.cTipoFinanciamento;
    novo.cSituacaoTEF = transacao.cSituacaoTEF;
    novo.cFlagModuloTef = transacao.cFlagModuloTef;
}
static_assert(offsetof(TransacaoTEF, cQuantidadeParcelas) == offsetof(REG_CF_CUPOM_TEF, cQuantidadeParcelas));

void ConverteRegistroCheque(const REG_CF_CUPOM_CHEQUE_V1& antigo, REG_CF_CUPOM_CHEQUE& novo) {
    std::memcpy(&novo, antigo.cCheque, sizeof antigo.cCheque);
}

// The record length of each day file of the group that the steps read, in the layout that a step reads (1 to 4); 0
// where that layout has no such file. Payments, parcels, forms and their entries kept one layout; the last step reads
// them to recompute the forms.
struct ArquivoDoDia {
    std::string_view radical;
    uint32_t tamanhos[4];
};
constexpr ArquivoDoDia kArquivosDoDia[] = {
    {"CFCXCF", {sizeof(REG_CF_CUPOM_V1), sizeof(REG_CF_CUPOM), sizeof(REG_CF_CUPOM), sizeof(REG_CF_CUPOM)}},
    {"CFCXIT",
     {sizeof(REG_CF_CUPOM_ITEM_V1), sizeof(REG_CF_CUPOM_ITEM_V2), sizeof(REG_CF_CUPOM_ITEM_V3),
      sizeof(REG_CF_CUPOM_ITEM_V4)}},
    {"CFCXIL",
     {sizeof(REG_CF_CUPOM_ITEM_LOTE_V1), sizeof(REG_CF_CUPOM_ITEM_LOTE), sizeof(REG_CF_CUPOM_ITEM_LOTE),
      sizeof(REG_CF_CUPOM_ITEM_LOTE)}},
    {"CFCXIF", {sizeof(REG_CF_CUPOM_ITEM_FCI_V1), 0, 0, 0}},
    {"CFCXTF",
     {sizeof(REG_CF_CUPOM_TEF_V1), sizeof(REG_CF_CUPOM_TEF_V4), sizeof(REG_CF_CUPOM_TEF_V4),
      sizeof(REG_CF_CUPOM_TEF_V4)}},
    {"CFCXCH",
     {sizeof(REG_CF_CUPOM_CHEQUE_V1), sizeof(REG_CF_CUPOM_CHEQUE), sizeof(REG_CF_CUPOM_CHEQUE),
      sizeof(REG_CF_CUPOM_CHEQUE)}},
    {"CFCXPG", {0, 0, 0, sizeof(REG_CF_CUPOM_PAGAMENTO)}},
    {"CFCXPC", {0, 0, 0, sizeof(REG_CF_CUPOM_PARCELA)}},
    {"CFCXFP", {0, 0, 0, sizeof(REG_CF_CUPOM_FORMA_PAGAMENTO)}},
    {"CFCXIP", {0, 0, 0, sizeof(REG_CF_CUPOM_INDICE_PARCELA_PAGTO)}},
};
static_assert(sizeof(REG_CF_CUPOM_V1) == 264 && sizeof(REG_CF_CUPOM_ITEM_V4) == 384);

// Before a step writes anything: every day file that it reads holds whole records. A coupon is read from the files of
// all of them, so a day file cut short anywhere would leave a stored coupon short after a step that answers success.
HRESULT VerificaArquivosDoDia(const CCFConversaoBase& conversao, int layoutLido) {
    for (const ArquivoDoDia& arquivo : kArquivosDoDia) {
        const uint32_t tamanho = arquivo.tamanhos[layoutLido - 1];
        if (tamanho == 0)
            continue;
        const std::string raiz = ConcatenaPath(conversao.GetDiretorio(), arquivo.radical);
        for (const std::string& dia : conversao.ListaArquivosPeriodo(raiz, kCaracteresDia))
            CF_RETORNA_SE_FALHA(VerificaRegistrosInteiros(dia, tamanho));
    }
    return S_OK;
}

// Rewrites every day file of a table of the group.
template <class Antigo, class Novo, class Converte>
HRESULT ConverteArquivosDia(const CCFConversaoBase& conversao, const DescricaoArquivo& tabela, Converte&& converte) {
    for (const std::string& arquivo : conversao.ListaArquivosPeriodo(conversao.GetArq(tabela), kCaracteresDia))
        CF_RETORNA_SE_FALHA((ConverteArquivo<Antigo, Novo>(arquivo, conversao.NoTrabalho(arquivo), converte)));
    return S_OK;
}

// An item file's day files with their coupons, for the steps that fill the items from them.
struct DiaItens {
    std::string itens;
    std::string cupons;     // empty when the day has no coupon file
    bool semItens = false;  // the day has coupons and no item file
};

// For every item of a day's item file, what the coupon that lists it says, in the order of the coupons: a later
// coupon that lists the same item wins. A coupon for which dado gives nothing is passed over, items and all. A coupon
// that lists items past the end of the file, or of a day without one, is damage.
template <class Cupom, class Dado>
HRESULT LeDadosDosItens(const DiaItens& dia, uint32_t tamanhoItem, std::optional<Dado> (*dado)(const Cupom&),
                        std::vector<std::optional<Dado>>& porItem) {
    uint32_t quantidade = 0;
    if (!dia.semItens) {
        CCFArqEx arquivoItens(tamanhoItem);
        CF_RETORNA_SE_FALHA(arquivoItens.Abrir(dia.itens, ModoArquivo::Leitura, tamanhoItem, Criacao::Nunca));
        CF_RETORNA_SE_FALHA(arquivoItens.Conta(quantidade));
        CF_RETORNA_SE_FALHA(arquivoItens.Fechar());
    }
    porItem.assign(static_cast<size_t>(quantidade) + 1, std::nullopt);

    CCFArqRegistros<Cupom> arquivoCupons;
    CF_RETORNA_SE_FALHA(arquivoCupons.Abrir(dia.cupons, ModoArquivo::Leitura, Criacao::Nunca));
    CF_RETORNA_SE_FALHA(arquivoCupons.Percorre([&](uint32_t, const Cupom& cupom) -> HRESULT {
        const std::optional<Dado> valor = dado(cupom);
        if (cupom.ulQuantItens == 0 || !valor)
            return S_OK;
        CF_RETORNA_SE_FALHA(VerificaSequencia(dia.itens, quantidade, cupom.ulPosicaoItens, cupom.ulQuantItens));
        const uint64_t ultimo = uint64_t{cupom.ulPosicaoItens} + cupom.ulQuantItens - 1;
        for (uint64_t item = cupom.ulPosicaoItens; item <= ultimo; ++item)
            porItem[item] = valor;
        return S_OK;
    }));
    return arquivoCupons.Fechar();
}

std::vector<DiaItens> ListaDiasItens(const CCFConversaoBase& conversao) {
    std::vector<DiaItens> dias;
    const std::string raizCupons = conversao.GetArq(Catalogo::CupomCupom);
    const std::string raizItens = conversao.GetArq(Catalogo::CupomItem);
    for (std::string& itens : conversao.ListaArquivosPeriodo(raizItens, kCaracteresDia)) {
        std::string cupons =
            CCFArquivos::MontaArquivoDMA(raizCupons, CCFConversaoBase::NumeroNoFim(itens, kCaracteresDia));
        dias.push_back({std::move(itens), platform::FileExists(cupons) ? std::move(cupons) : std::string()});
    }
    for (std::string& cupons : conversao.ListaArquivosPeriodo(raizCupons, kCaracteresDia)) {
        std::string itens =
            CCFArquivos::MontaArquivoDMA(raizItens, CCFConversaoBase::NumeroNoFim(cupons, kCaracteresDia));
        if (!platform::FileExists(itens))
            dias.push_back({std::move(itens), std::move(cupons), /*semItens=*/true});
    }
    return dias;
}

struct TabelasPreco {
    uint32_t produto;
    uint32_t servico;
};

// ---- 1 to 2

// The batches take their import-content data from the day's FCI file, which layout 2 no longer has.
HRESULT ConverteArquivosItemLote(const CCFConversaoBase& conversao) {
    const std::string raizFCI = conversao.GetDiretorio() + "/CFCXIF";
    for (const std::string& arquivo :
         conversao.ListaArquivosPeriodo(conversao.GetArq(Catalogo::CupomItemLote), kCaracteresDia)) {
        CCFArqRegistros<REG_CF_CUPOM_ITEM_FCI_V1> fci;
        const std::string nomeFCI =
            CCFArquivos::MontaArquivoDMA(raizFCI, CCFConversaoBase::NumeroNoFim(arquivo, kCaracteresDia));
        CF_RETORNA_SE_FALHA((ConverteArquivo<REG_CF_CUPOM_ITEM_LOTE_V1, REG_CF_CUPOM_ITEM_LOTE>(
            arquivo, conversao.NoTrabalho(arquivo),
            [&](const REG_CF_CUPOM_ITEM_LOTE_V1& antigo, REG_CF_CUPOM_ITEM_LOTE& novo) -> HRESULT {
                novo.ulPonteiroLocalArmazenagem = antigo.ulPonteiroLocalArmazenagem;
                novo.ulPonteiroLoteES = antigo.ulPonteiroLoteES;
                novo.ulPonteiroVolumeES = antigo.ulPonteiroVolumeES;
                novo.ulPonteiroForLote = antigo.ulPonteiroForLote;
                novo.cTipoProducao = antigo.cTipoProducao;
                if (antigo.ulPosicaoFCI == 0)
                    return S_OK;
                if (!fci.EstaAberto())
                    CF_RETORNA_SE_FALHA(fci.Abrir(nomeFCI, ModoArquivo::Leitura, Criacao::Nunca));
                REG_CF_CUPOM_ITEM_FCI_V1 dados;
                CF_RETORNA_SE_FALHA(fci.Le(antigo.ulPosicaoFCI, dados));
                novo.vPIUnitario = dados.vPIUnitario;
                novo.ulPonteiroTalvoControleFCI = dados.ulPonteiroTalvoControleFCI;
                novo.ucConteudoImportado = dados.ucConteudoImportado;
                return S_OK;
            })));
    }
    return S_OK;
}

HRESULT CupomFiscalV01pV02(CCFConversaoBase& conversao) {
    CF_RETORNA_SE_FALHA(VerificaArquivosDoDia(conversao, 1));
    CF_RETORNA_SE_FALHA(
        (ConverteArquivosDia<REG_CF_CUPOM_V1, REG_CF_CUPOM>(conversao, Catalogo::CupomCupom, ConverteRegistroCupom)));
    CF_RETORNA_SE_FALHA((ConverteArquivosDia<REG_CF_CUPOM_ITEM_V1, REG_CF_CUPOM_ITEM_V2>(conversao, Catalogo::CupomItem,
                                                                                         ConverteRegistroItemV01pV02)));
    CF_RETORNA_SE_FALHA(ConverteArquivosItemLote(conversao));
    CF_RETORNA_SE_FALHA((ConverteArquivosDia<REG_CF_CUPOM_TEF_V1, REG_CF_CUPOM_TEF_V4>(conversao, Catalogo::CupomTEF,
                                                                                       ConverteRegistroTEFV01pV02)));
    return ConverteArquivosDia<REG_CF_CUPOM_CHEQUE_V1, REG_CF_CUPOM_CHEQUE>(conversao, Catalogo::CupomCheque,
                                                                            ConverteRegistroCheque);
}

// Once the batches are back, nothing reads these; one that cannot be deleted does no harm.
HRESULT ExcluiArquivosFCI(const CCFConversaoBase& conversao) {
    const std::string pasta = conversao.GetDiretorio();
    for (const std::string& nome : platform::ListFiles(pasta, "CFCXIF*.DAT"))
        platform::Attempt([&] { platform::RemoveFile(ConcatenaPath(pasta, nome)); });
    return S_OK;
}

// ---- 2 to 3: each item takes the price table of its coupon for its kind

std::optional<TabelasPreco> TabelasDoCupom(const REG_CF_CUPOM& cupom) {
    return TabelasPreco{cupom.ulPonteiroTabelaPrecoProduto, cupom.ulPonteiroTabelaPrecoServico};
}

HRESULT CupomFiscalV02pV03(CCFConversaoBase& conversao) {
    CF_RETORNA_SE_FALHA(VerificaArquivosDoDia(conversao, 2));
    for (const DiaItens& dia : ListaDiasItens(conversao)) {
        std::vector<std::optional<TabelasPreco>> tabelas;
        if (!dia.cupons.empty()) {
            CF_RETORNA_SE_FALHA((LeDadosDosItens<REG_CF_CUPOM, TabelasPreco>(dia, sizeof(REG_CF_CUPOM_ITEM_V2),
                                                                             TabelasDoCupom, tabelas)));
        }
        if (dia.semItens)
            continue;
        uint32_t posicao = 0;
        CF_RETORNA_SE_FALHA((ConverteArquivo<REG_CF_CUPOM_ITEM_V2, REG_CF_CUPOM_ITEM_V3>(
            dia.itens, conversao.NoTrabalho(dia.itens),
            [&](const REG_CF_CUPOM_ITEM_V2& antigo, REG_CF_CUPOM_ITEM_V3& novo) {
                ConverteRegistroItemV02pV03(antigo, novo);
                if (++posicao < tabelas.size() && tabelas[posicao]) {
                    const bool produto = novo.situacao.cTipoProdutoServico == 'P';
                    novo.ulPonteiroTabelaPreco = produto ? tabelas[posicao]->produto : tabelas[posicao]->servico;
                }
            })));
    }
    return S_OK;
}

// ---- 3 to 4: the items of a coupon whose stock reached the ERP are marked so too; the others keep their flag

std::optional<bool> IntegradoEstoqueDoCupom(const REG_CF_CUPOM& cupom) {
    return cupom.cIntegradoEstoque != 0 ? std::optional(true) : std::nullopt;
}

HRESULT CupomFiscalV03pV04(CCFConversaoBase& conversao) {
    CF_RETORNA_SE_FALHA(VerificaArquivosDoDia(conversao, 3));
    for (const DiaItens& dia : ListaDiasItens(conversao)) {
        std::vector<std::optional<bool>> integrados;
        if (!dia.cupons.empty()) {
            CF_RETORNA_SE_FALHA((LeDadosDosItens<REG_CF_CUPOM, bool>(dia, sizeof(REG_CF_CUPOM_ITEM_V3),
                                                                     IntegradoEstoqueDoCupom, integrados)));
        }
        if (dia.semItens)
            continue;
        uint32_t posicao = 0;
        CF_RETORNA_SE_FALHA((ConverteArquivo<REG_CF_CUPOM_ITEM_V3, REG_CF_CUPOM_ITEM_V4>(
            dia.itens, conversao.NoTrabalho(dia.itens),
            [&](const REG_CF_CUPOM_ITEM_V3& antigo, REG_CF_CUPOM_ITEM_V4& novo) {
                ConverteRegistroItemV03pV04(antigo, novo);
                if (++posicao < integrados.size() && integrados[posicao])
                    novo.situacao.cIntegradoEstoque = 1;
            })));
    }
    return S_OK;
}

// ---- 4 to 5: the apportioned discount by origin, the TEF manager's fields, and what each payment form pays

// What the entries of a form apply to the parcels of its payment, each parcel counting at most its own value. The
// remaining amounts start afresh for every form. An entry for a parcel that the payment lacks has nothing left to
// apply to: it brings nothing, or what it takes back.
CURRENCY CalculaValorAPagar(const std::vector<CURRENCY>& parcelas,
                            const std::vector<REG_CF_CUPOM_INDICE_PARCELA_PAGTO>& entradas) {
    std::vector<CURRENCY> restante = parcelas;
    CURRENCY total = 0;
    for (const REG_CF_CUPOM_INDICE_PARCELA_PAGTO& entrada : entradas) {
        CURRENCY semParcela = 0;
        CURRENCY& resto = entrada.ulIndiceParcela < restante.size() ? restante[entrada.ulIndiceParcela] : semParcela;
        const CURRENCY aplicado = resto < entrada.vVlrRecebidoParcela ? resto : entrada.vVlrRecebidoParcela;
        resto -= aplicado;
        total += aplicado;
    }
    return total;
}

// The parcel values of each payment, and the payment of each form record. A form listed twice keeps the later one.
struct MapaParcelas {
    std::vector<std::vector<CURRENCY>> listas;
    std::unordered_map<uint32_t, size_t> listaDaForma;
};

// The forms that a payment lists must lie in the day's form file: each one is an entry of the map, so a damaged count
// would otherwise grow it without bound. A day without a form file has nothing to rebuild.
HRESULT MontaMapaParcelas(const CCFConversaoBase& conversao, uint32_t dia, MapaParcelas& mapa) {
    const std::string pagamentos = CCFArquivos::MontaArquivoDMA(conversao.GetArq(Catalogo::CupomPagamento), dia);
    const std::string parcelas = CCFArquivos::MontaArquivoDMA(conversao.GetArq(Catalogo::CupomParcela), dia);
    const std::string formas = CCFArquivos::MontaArquivoDMA(conversao.GetArq(Catalogo::CupomFormaPagto), dia);
    if (!platform::FileExists(pagamentos) || !platform::FileExists(parcelas) || !platform::FileExists(formas))
        return S_OK;
    uint32_t quantidadeFormas = 0;
    CCFArqRegistros<REG_CF_CUPOM_FORMA_PAGAMENTO> arquivoFormas;
    CF_RETORNA_SE_FALHA(arquivoFormas.Abrir(formas, ModoArquivo::Leitura, Criacao::Nunca));
    CF_RETORNA_SE_FALHA(arquivoFormas.Conta(quantidadeFormas));
    CF_RETORNA_SE_FALHA(arquivoFormas.Fechar());
    CCFArqRegistros<REG_CF_CUPOM_PAGAMENTO> arquivoPagamentos;
    CCFArqRegistros<REG_CF_CUPOM_PARCELA> arquivoParcelas;
    CF_RETORNA_SE_FALHA(arquivoPagamentos.Abrir(pagamentos, ModoArquivo::Leitura, Criacao::Nunca));
    CF_RETORNA_SE_FALHA(arquivoParcelas.Abrir(parcelas, ModoArquivo::Leitura, Criacao::Nunca));
    uint32_t quantidade = 0;
    CF_RETORNA_SE_FALHA(arquivoPagamentos.Conta(quantidade));
    mapa.listaDaForma.reserve(static_cast<size_t>(quantidade * 1.21));
    CF_RETORNA_SE_FALHA(arquivoPagamentos.Percorre([&](uint32_t, const REG_CF_CUPOM_PAGAMENTO& pagamento) -> HRESULT {
        if (pagamento.ulQuantFormaPagamento == 0)
            return S_OK;
        CF_RETORNA_SE_FALHA(VerificaSequencia(formas, quantidadeFormas, pagamento.ulPosicaoFormaPagamento,
                                              pagamento.ulQuantFormaPagamento));
        std::vector<REG_CF_CUPOM_PARCELA> lidas;
        CF_RETORNA_SE_FALHA(arquivoParcelas.LeLista(pagamento.ulPosicaoParcelas, pagamento.ulQuantParcelas, lidas));
        std::vector<CURRENCY>& valores = mapa.listas.emplace_back();
        for (const REG_CF_CUPOM_PARCELA& parcela : lidas)
            valores.push_back(parcela.vVlrParcela);
        for (uint64_t forma = pagamento.ulPosicaoFormaPagamento;
             forma < uint64_t{pagamento.ulPosicaoFormaPagamento} + pagamento.ulQuantFormaPagamento; ++forma)
            mapa.listaDaForma[static_cast<uint32_t>(forma)] = mapa.listas.size() - 1;
        return S_OK;
    }));
    CF_RETORNA_SE_FALHA(arquivoParcelas.Fechar());
    return arquivoPagamentos.Fechar();
}

// The day's forms, rewritten into the work folder. A form that no payment of the day lists keeps its value, and the
// forms after it are still recomputed.
HRESULT RecalculaFormasPagamento(const CCFConversaoBase& conversao, uint32_t dia, const MapaParcelas& mapa) {
    const std::string formas = CCFArquivos::MontaArquivoDMA(conversao.GetArq(Catalogo::CupomFormaPagto), dia);
    const std::string indices = CCFArquivos::MontaArquivoDMA(conversao.GetArq(Catalogo::CupomIndiceParcelaPagto), dia);
    const std::string destino = conversao.NoTrabalho(formas);
    if (mapa.listaDaForma.empty() || !platform::FileExists(formas) || !platform::FileExists(indices) ||
        platform::FileExists(destino))
        return S_OK;
    CCFArqRegistros<REG_CF_CUPOM_INDICE_PARCELA_PAGTO> arquivoIndices;
    CF_RETORNA_SE_FALHA(arquivoIndices.Abrir(indices, ModoArquivo::Leitura, Criacao::Nunca));
    uint32_t posicao = 0;
    CF_RETORNA_SE_FALHA((ConverteArquivo<REG_CF_CUPOM_FORMA_PAGAMENTO, REG_CF_CUPOM_FORMA_PAGAMENTO>(
        formas, destino,
        [&](const REG_CF_CUPOM_FORMA_PAGAMENTO& antiga, REG_CF_CUPOM_FORMA_PAGAMENTO& nova) -> HRESULT {
            nova = antiga;
            const auto lista = mapa.listaDaForma.find(++posicao);
            if (lista == mapa.listaDaForma.end())
                return S_OK;
            std::vector<REG_CF_CUPOM_INDICE_PARCELA_PAGTO> entradas;
            CF_RETORNA_SE_FALHA(
                arquivoIndices.LeLista(antiga.ulPosicaoIndiceParcela, antiga.ulQuantIndiceParcelaPagto, entradas));
            nova.vVlrAPagar = CalculaValorAPagar(mapa.listas[lista->second], entradas);
            return S_OK;
        })));
    return arquivoIndices.Fechar();
}

HRESULT AtualizaValoresFormaPagamento(const CCFConversaoBase& conversao) {
    const std::string raiz = conversao.GetArq(Catalogo::CupomFormaPagto);
    const std::string pasta = ExtraiDiretorio(raiz);
    for (const std::string& nome : platform::ListFiles(pasta, ExtraiNomeArquivo(raiz) + "*")) {
        // The day is the last eight characters before the extension, whatever the extension.
        const std::string semExtensao = nome.substr(0, nome.rfind('.'));
        const uint32_t dia = CCFConversaoBase::NumeroNoFim(semExtensao, 8);
        if (dia == 0 || semExtensao.size() < 8)
            continue;
        MapaParcelas mapa;
        CF_RETORNA_SE_FALHA(MontaMapaParcelas(conversao, dia, mapa));
        CF_RETORNA_SE_FALHA(RecalculaFormasPagamento(conversao, dia, mapa));
    }
    return S_OK;
}

HRESULT CupomFiscalV04pV05(CCFConversaoBase& conversao) {
    CF_RETORNA_SE_FALHA(VerificaArquivosDoDia(conversao, 4));
    CF_RETORNA_SE_FALHA((ConverteArquivosDia<REG_CF_CUPOM_ITEM_V4, REG_CF_CUPOM_ITEM_V5>(conversao, Catalogo::CupomItem,
                                                                                         ConverteRegistroItemV04pV05)));
    CF_RETORNA_SE_FALHA((ConverteArquivosDia<REG_CF_CUPOM_TEF_V4, REG_CF_CUPOM_TEF>(conversao, Catalogo::CupomTEF,
                                                                                    ConverteRegistroTEFV04pV05)));
    return AtualizaValoresFormaPagamento(conversao);
}

constexpr PassoConversao kPassos[] = {
    {2, CupomFiscalV01pV02, ExcluiArquivosFCI},
    {3, CupomFiscalV02pV03},
    {4, CupomFiscalV03pV04},
    {5, CupomFiscalV04pV05},
};

}  // namespace

const FamiliaConversao kConversaoCupomFiscal{FamiliaVersao::CupomFiscal, kPassos};
