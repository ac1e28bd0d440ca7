// The run of the pre-sale and DAV family and the rule tables of its records.

#include "check/CFCheckValoresPVDAV.h"

#include <cstring>

#include "check/TextosVerificacao.h"
#include "data/files/Tabelas.h"
#include "data/records/pvdav/SituacaoPVDAV.h"

namespace T = TextoVerificacao;

namespace Verificacao {
namespace {

using F = CCFCheckValoresPVDAV;

// The sets up to kSituacoesItem serve more than one table below: items, components and log entries
// take the same product types and tax situations, and items and log entries the same item
// situations. A value added here is accepted in all of them.
constexpr Valores kTiposProdutoServico = Lista({'P', 'S'});
constexpr Valores kSituacoesTributarias = Lista({'F', 'I', 'N', 'S', 'T'});
// Zero is listed because it is a real situation here; in kSituacoesTributarias it is absent, which
// is why a kit's empty tax situation has to be kept away from that set.
constexpr Valores kSituacoesItem = Lista({0, 1, 4, 7});
// A cancelled or closed DAV keeps the marks of its printing: 18, 20 and 22, 34 to 38, 66 to 70.
constexpr Valores kSituacoesPVDAV = [] {
    // The set is a bitmap of the 256 byte values in 64-bit words: value 70 sets bit 6 of word 1,
    // since 70 / 64 is 1 and 70 % 64 is 6.
    Valores valores;
    // The counter is wider than a byte on purpose: a uint8_t would wrap from 255 to 0 and never
    // reach 256. The result of the test is likewise widened to uint64_t before the shift, as an
    // int cannot be shifted by up to 63.
    for (unsigned valor = 0; valor < 256; ++valor)
        valores.bits[valor / 64] |= uint64_t{SituacaoPVDAVValida(static_cast<uint8_t>(valor))} << (valor % 64);
    return valores;
}();

// ---- CFPVDAVC.DAT

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_PVDAV_CTRL, campo)
// The control record accepts type 6 besides 1, 2 and 4, while a document itself (kRegrasPVDAV)
// accepts just those three.
constexpr Regra kRegrasControle[] = {
    Referencia(Tabela::Filial, C(ulPonteiroFilial), true),
    Conjunto("Tipo PV/DAV", C(cTipoPVDAV), Lista({1, 2, 4, 6})),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kControle = RegrasDe<REG_CF_PVDAV_CTRL>(kRegrasControle);

// ---- CFPV. A grouping key has only 32 bits, so it is tested as a composite key without a period.

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_PVDAV, campo)
// The fiscal and the non-fiscal coupon go through the same two tables, CupomFiscal and
// PosicaoLogCOO, so each of these references is given the issue date of its own coupon;
// ulDataEmissaoCF and ulDataEmissaoCNF must not be exchanged. The Bloco rows pair a first position
// with a count, and their getters reach the files of the month being walked.
constexpr Regra kRegrasPVDAV[] = {
    ValorMaiorQueZero("Valor Total Itens", C(vVlrTotalItens)),
    ValorMaiorQueZero("Quantidade Total Itens", C(vQtdTotalItens)),
    ValorMaiorQueZero("Valor Total A Pagar", C(vVlrTotalAPagar)),
    ChaveTexto<&F::ArquivoTextos>(C(ulChaveMensagem)),
    ChaveTexto<&F::ArquivoTextos>(C(ulChaveTitulo)),
    Referencia(Tabela::TabelaPreco, C(ulPonteiroTabelaPrecoProduto), false),
    Referencia(Tabela::TabelaPreco, C(ulPonteiroTabelaPrecoServico), false),
    Referencia(Tabela::Cliente, C(ulPonteiroCliente)),
    Referencia(Tabela::Vendedor, C(ulPonteiroVendedor)),
    Referencia(Tabela::Filial, C(ulPonteiroFilial), true),
    Data("Data Emissão Cupom Fiscal", C(ulDataEmissaoCF)),
    Referencia(Tabela::CupomFiscal, C(ulPonteiroCF), false, C(ulDataEmissaoCF)),
    Data("Data Emissão Cupom Não Fiscal", C(ulDataEmissaoCNF)),
    Referencia(Tabela::CupomFiscal, C(ulPonteiroCNF), false, C(ulDataEmissaoCNF)),
    ChaveOpcional(C(ulChaveAgrupadorPVDAV)),
    Bloco<&F::ArquivoRelacionamentos>("Relacionamento", C(ulPosicaoRelacionamentos), C(ulQtdRelacionamentos)),
    Bloco<&F::ArquivoItens>("Item", C(ulPosicaoItens), C(ulQtdItens)),
    Referencia(Tabela::FormaPagto, C(ulPonteiroFormaPagto), true),
    Referencia(Tabela::CondicaoPagto, C(ulPonteiroCondicaoPagto), true),
    Bloco<&F::ArquivoParcelas>("Parcela", C(ulPosicaoParcelas), C(ulQtdParcelas)),
    DataObrigatoria("Data Gravação", C(ulDataGravacao)),
    HoraObrigatoria("Hora Gravação", C(ulHoraGravacao)),
    Referencia(Tabela::PosicaoLogCOO, C(ulNumeroCOOCF), false, C(ulDataEmissaoCF)),
    Referencia(Tabela::PosicaoLogCOO, C(ulNumeroCOOCNF), false, C(ulDataEmissaoCNF)),
    FilhoUnico<&F::ArquivoInfosOS>("Info DAV-OS", C(ulPosicaoInfoDAVOS)),
    Conjunto("Tipo PV/DAV", C(cTipoPVDAV), Lista({1, 2, 4})),
    FaixaComTexto(T::TipoValorPercentualInvalido, C(cTipoDescontoDigitado), 0, 2),
    Conjunto("Situação PVDAV", C(cSituacao), kSituacoesPVDAV),
    Sinalizador("Excluído", C(ucExcluido)),
    Sinalizador("Desconto Autorizado", C(cDescontoAutorizado)),
    Reservado(C(cReservado)),
    Bloco<&F::ArquivoLog>("Log", C(ulPosicaoLog), C(ulQtdLog)),
    Selo(C(szMD5)),
};
#undef C
// The record type named here has to be the one that the macro C used for the rows.
// VerificaArquivosPeriodo opens the files with the record size held by this table.
constexpr TabelaRegras kPVDAV = RegrasDe<REG_CF_PVDAV>(kRegrasPVDAV);

// ---- CFPI, CFPC and CFPL

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_PVDAV_ITEM, campo)
// The tax situation is not tested by a Conjunto row, because whether it may be empty depends on
// another field, the number of components. The CodigoDe row hands the raw record to
// VerificaSituacaoTributariaItem, which decides.
constexpr Regra kRegrasItem[] = {
    ValorMaiorQueZero("Quantidade", C(vQuantidade)),
    ValorMaiorQueZero("Valor Unitário", C(vVlrUnitario)),
    ValorMaiorQueZero("Valor Total Item", C(vVlrTotalItem)),
    ValorMaiorQueZero("Valor Final Item", C(vVlrFinalItem)),
    ChaveTexto<&F::ArquivoTextos>(C(ulChaveComplemento)),
    Referencia(Tabela::ProdutoServicoChave, C(ulPonteiroProdutoServicoChave), true),
    Bloco<&F::ArquivoComposicoes>("Item Composição", C(ulPosicaoComposicao), C(ulQuantItemComposicao)),
    FilhoUnico<&F::ArquivoLotes>("Lote Item", C(ulPosicaoLote)),
    DataObrigatoria("Data Inclusão", C(ulDataInclusao)),
    Conjunto("Situação Item", C(cSituacaoItem), kSituacoesItem),
    FaixaComTexto(T::TipoValorPercentualInvalido, C(cTipoDescontoDigitado), 0, 2),
    Conjunto({}, C(cTipoProdutoServico), kTiposProdutoServico, Nivel::Padrao, T::TipoProdutoServicoInvalido),
    CodigoDe<&F::VerificaSituacaoTributariaItem>(),
    Reservado(C(cReservado)),
};
// A table of one row, applied by VerificaSituacaoTributariaItem alone. Were the row in
// kRegrasItem, a kit's item with situation 0 would be tested against F, I, N, S and T and
// reported.
constexpr Regra kRegrasSituacaoTributariaItem[] = {
    Conjunto("Situação Tributária", C(cSituacaoTributaria), kSituacoesTributarias),
};
#undef C
constexpr TabelaRegras kItem = RegrasDe<REG_CF_PVDAV_ITEM>(kRegrasItem);

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_PVDAV_ITEM_COMPOSICAO, campo)
// Components carry the tax situation themselves, so here it is an ordinary row without the kit
// exception.
constexpr Regra kRegrasComposicao[] = {
    ValorMaiorQueZero("Quantidade", C(vQuantidade)),
    ValorMaiorQueZero("Valor Unitário", C(vVlrUnitario)),
    ValorMaiorQueZero("Valor Total Item", C(vVlrTotalItem)),
    ValorMaiorQueZero("Valor Final Item", C(vVlrFinalItem)),
    Referencia(Tabela::ProdutoServicoChave, C(ulPonteiroProdutoServicoChave), true),
    FilhoUnico<&F::ArquivoLotes>("Lote Item", C(ulPosicaoLote)),
    Conjunto({}, C(cTipoProdutoServico), kTiposProdutoServico, Nivel::Padrao, T::TipoProdutoServicoInvalido),
    Conjunto("Situação Tributária", C(cSituacaoTributaria), kSituacoesTributarias),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kComposicao = RegrasDe<REG_CF_PVDAV_ITEM_COMPOSICAO>(kRegrasComposicao);

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_PVDAV_ITEM_LOTE, campo)
constexpr Regra kRegrasLote[] = {
    Sinalizador("Conteúdo Importado", C(ucConteudoImportado)),
    Sinalizador("Tipo Produção", C(cTipoProducao)),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kLote = RegrasDe<REG_CF_PVDAV_ITEM_LOTE>(kRegrasLote);

// ---- CFPP, CFPR, CFPO and CFPA

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_PVDAV_PARCELA, campo)
constexpr Regra kRegrasParcela[] = {
    ValorMaiorQueZero("Valor Parcela", C(vVlrParcela)),
    DataObrigatoria("Data Vencimento", C(ulDataVencimento)),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kParcela = RegrasDe<REG_CF_PVDAV_PARCELA>(kRegrasParcela);

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_PVDAV_RELACIONAMENTO, campo)
constexpr Regra kRegrasRelacionamento[] = {
    Chave(C(ulChaveComposta)),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kRelacionamento = RegrasDe<REG_CF_PVDAV_RELACIONAMENTO>(kRegrasRelacionamento);

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_PVDAV_INFOOS, campo)
// Brand and model are both looked up in MarcaModelo, each by its own pointer.
constexpr Regra kRegrasInfoOS[] = {
    ChaveOpcional(C(ulChaveCompostaSubstituido)),
    Referencia(Tabela::Equipamento, C(ulPonteiroEquipamento)),
    Referencia(Tabela::ProdutoServicoChave, C(ulPonteiroProdutoChave), false),
    Referencia(Tabela::MarcaModelo, C(ulPonteiroMarca)),
    Referencia(Tabela::MarcaModelo, C(ulPonteiroModelo)),
    Conjunto("Tipo Item Conserto", C(ucTipoItemConserto), Lista({1, 2, 4})),
    Texto("Número de Série", C(szNumeroSerie)),
    Texto("Placa", C(szPlaca)),
    Texto("Renavam", C(szRenavam)),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kInfoOS = RegrasDe<REG_CF_PVDAV_INFOOS>(kRegrasInfoOS);

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_PVDAV_LOG, campo)
// A log entry has the product key but no rule here on a number of components, so
// VerificaSituacaoTributariaLog has to read the product to learn whether it is a kit.
constexpr Regra kRegrasLog[] = {
    ValorMaiorQueZero("Quantidade", C(vQuantidade)),
    ValorMaiorQueZero("Valor Unitário", C(vVlrUnitario)),
    ValorMaiorQueZero("Valor Final Item", C(vVlrFinalItem)),
    Referencia(Tabela::ProdutoServicoChave, C(ulPonteiroProdutoServicoChave), true),
    Referencia(Tabela::Usuario, C(ulPonteiroUsuario), true),
    DataObrigatoria("Data Alteração", C(ulDataAlteracao)),
    HoraObrigatoria("Hora Alteração", C(ulHoraAlteracao)),
    Conjunto("Situação Item", C(cSituacaoItem), kSituacoesItem),
    Conjunto({}, C(cTipoProdutoServico), kTiposProdutoServico, Nivel::Padrao, T::TipoProdutoServicoInvalido),
    CodigoDe<&F::VerificaSituacaoTributariaLog>(),
    Conjunto("Tipo Alteração", C(cTipoAlteracao), Lista({1, 2, 4})),
    Reservado(C(cReservado)),
};
constexpr Regra kRegrasSituacaoTributariaLog[] = {
    Conjunto("Situação Tributária", C(cSituacaoTributaria), kSituacoesTributarias),
};
#undef C
constexpr TabelaRegras kLog = RegrasDe<REG_CF_PVDAV_LOG>(kRegrasLog);

}  // namespace

// These two are not listed in kArquivosPVDAV: they describe no file of their own, but a further
// test on a record that kItem or kLog is already checking.
constexpr TabelaRegras kSituacaoTributariaItem = RegrasDe<REG_CF_PVDAV_ITEM>(kRegrasSituacaoTributariaItem);
constexpr TabelaRegras kSituacaoTributariaLog = RegrasDe<REG_CF_PVDAV_LOG>(kRegrasSituacaoTributariaLog);

// The monthly groups, in the order of the run.
struct ArquivoPVDAV {
    // Shown in the messages that open and close the table's walk.
    std::string_view rotulo;
    const DescricaoArquivo* descricao;
    const TabelaRegras* regras;
};
// Child tables appear here although the rows of their parents already look into them: the parent's
// row follows a link, while this walk applies the child's own rules to its records, including
// those that no parent names.
constexpr ArquivoPVDAV kArquivosPVDAV[] = {
    {"PV/DAV", &Catalogo::PVDAV, &kPVDAV},
    {"PV/DAV Item", &Catalogo::PVDAVItem, &kItem},
    {"PV/DAV Item Composição", &Catalogo::PVDAVComposicao, &kComposicao},
    {"PV/DAV Item Lote", &Catalogo::PVDAVLoteItem, &kLote},
    {"PV/DAV Parcela", &Catalogo::PVDAVParcela, &kParcela},
    {"PV/DAV Relacionamento", &Catalogo::PVDAVRelacionamento, &kRelacionamento},
    {"PV/DAV Info OS", &Catalogo::PVDAVInfoOS, &kInfoOS},
    {"PV/DAV Log", &Catalogo::PVDAVLog, &kLog},
};

}  // namespace Verificacao

using namespace Verificacao;

// With ucPVDAV zero the section leaves no trace, not even its heading. A failure in the control
// step returns at once, so the closing heading is then missing; the monthly files do not affect
// the result.
HRESULT CCFCheckValoresPVDAV::Executa(const _REG_CF_FILTRO_CHECKPS& filtro) {
    constexpr std::string_view kSecao = "PV DAV";
    if (filtro.ucPVDAV == 0)
        return S_OK;
    AdicionaMensagem(TipoMensagem::Cabecalho, FormataMensagem(T::InicioSecao, kSecao));
    CF_RETORNA_SE_FALHA(VerificaControlePVDAV());
    VerificaArquivosPVDAV();
    AdicionaMensagem(TipoMensagem::Cabecalho, FormataMensagem(T::FimSecao, kSecao));
    return S_OK;
}

// The buffer's table serves just to learn whether the file exists; the check itself opens the file
// by the name that m_Arquivos gives.
HRESULT CCFCheckValoresPVDAV::VerificaControlePVDAV() {
    constexpr std::string_view kRotulo = "PV/DAV Controle";
    CCFArqBufferPVDAVCtrl* tabela = nullptr;
    if (const HRESULT hr = m_Buffer->GetArqBufferPVDAVCtrl(&tabela); Failed(hr)) {
        AdicionaMensagem(TipoMensagem::Erro, T::FalhaInicializacao);
        return hr;
    }
    // A missing control file is no failure: the step ends without a message and the monthly files
    // are still checked.
    if (!tabela->ExisteArquivo())
        return S_OK;
    AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::InicioArquivo, kRotulo));
    VerificaArquivo(m_Arquivos.GetArqPVDAVCtrl(GetBaseLocal()), kControle, /*unico=*/false);
    AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::FimArquivo, kRotulo));
    return S_OK;
}

void CCFCheckValoresPVDAV::VerificaArquivosPVDAV() {
    // The day is cut from the period's date to give the month, 20240315 / 100 = 202403; a zero
    // date stays 0 and so walks every month. The result of each walk is dropped on purpose: a file
    // that cannot be opened ends its own table, and the next one is still walked.
    for (const ArquivoPVDAV& arquivo : kArquivosPVDAV) {
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::InicioArquivo, arquivo.rotulo));
        (void)VerificaArquivosPeriodo(*arquivo.descricao, *arquivo.regras, m_DataPeriodo.GetData() / 100);
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::FimArquivo, arquivo.rotulo));
    }
}

// ---- The month's files

#define CF_ARQUIVO_DO_MES(Nome, membro)                                                    \
    CCFArqEx* CCFCheckValoresPVDAV::Arquivo##Nome() {                                      \
        CCFArqBufferPVDAV* tabela = TabelaDoPeriodo<&CCFCheckBuffer::GetArqBufferPVDAV>(); \
        return tabela == nullptr ? nullptr : &tabela->membro;                              \
    }
// Each getter opens the group for the period in m_PeriodoArquivo, so it gives a file just while a
// period is being walked. The result points into the buffer's table: it is not the caller's to
// delete, and opening the group for another period changes what it reads.
CF_ARQUIVO_DO_MES(Relacionamentos, relacionamentos)
CF_ARQUIVO_DO_MES(Itens, itens)
CF_ARQUIVO_DO_MES(Parcelas, parcelas)
CF_ARQUIVO_DO_MES(Log, log)
CF_ARQUIVO_DO_MES(Composicoes, composicoes)
CF_ARQUIVO_DO_MES(InfosOS, infosOS)
CF_ARQUIVO_DO_MES(Lotes, lotes)
#undef CF_ARQUIVO_DO_MES

CCFArqDyn* CCFCheckValoresPVDAV::ArquivoTextos() {
    // Written out by hand because the texts are a CCFArqDyn, not the CCFArqEx that the macro
    // returns.
    CCFArqBufferPVDAV* tabela = TabelaDoPeriodo<&CCFCheckBuffer::GetArqBufferPVDAV>();
    return tabela == nullptr ? nullptr : &tabela->textos;
}

// ---- A kit is sold as its components, which carry the tax situations: the kit's own item has none.

void CCFCheckValoresPVDAV::VerificaSituacaoTributariaItem(const uint8_t* registro) {
    REG_CF_PVDAV_ITEM item;
    // The record arrives as plain bytes, which need not be aligned for the structure, so it is
    // copied before its fields are read.
    std::memcpy(&item, registro, sizeof item);
    // With 3 components, situation 0 skips the rule, 'T' is tested and passes, and 'X' is tested
    // and reported. With no components, 0 is tested as well and reported.
    if (item.cSituacaoTributaria != 0 || item.ulQuantItemComposicao == 0)
        AplicaRegras(registro, kSituacaoTributariaItem);
}

void CCFCheckValoresPVDAV::VerificaSituacaoTributariaLog(const uint8_t* registro) {
    REG_CF_PVDAV_LOG log;
    std::memcpy(&log, registro, sizeof log);
    // The order matters for cost: EhKit may read two records, and is reached only when the
    // situation is 0.
    if (log.cSituacaoTributaria != 0 || !EhKit(log.ulPonteiroProdutoServicoChave))
        AplicaRegras(registro, kSituacaoTributariaLog);
}

// Whether the product key names a kit; a key or product that cannot be read is none, and its own rule reports it.
bool CCFCheckValoresPVDAV::EhKit(uint32_t ponteiroChave) {
    // Two steps lead to the answer: the key record gives the product's pointer, and the product
    // holds the kit flag. When either read fails the answer is false, so a log entry with
    // situation 0 gets the tax rule too.
    CCFArqBufferProdutoServico* tabela = nullptr;
    if (ponteiroChave == 0 || Failed(m_Buffer->GetArqBufferProdutoServico(&tabela, true)))
        return false;
    REG_CF_PRODUTO_SERVICO_CHAVE chave{};
    REG_CF_PRODUTO_SERVICO produto{};
    // The second read uses the pointer filled in by the first, so the order of these conditions
    // must stay.
    return Succeeded(tabela->chaves.Le(ponteiroChave, chave)) &&
           Succeeded(tabela->produtos.Le(chave.ulPonteiroProdutoServico, produto)) && produto.cEhKitProduto == 1;
}
