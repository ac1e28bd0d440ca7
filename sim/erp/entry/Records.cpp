#include "sim/erp/entry/Records.h"

#include "erp/records/CFDFDadosAtoCotepe.h"
#include "erp/records/CFDFDadosCategoria.h"
#include "erp/records/CFDFDadosCertificado.h"
#include "erp/records/CFDFDadosCliente.h"
#include "erp/records/CFDFDadosCondicaoPagto.h"
#include "erp/records/CFDFDadosConfiguracoes.h"
#include "erp/records/CFDFDadosEmissorECF.h"
#include "erp/records/CFDFDadosEquipamento.h"
#include "erp/records/CFDFDadosFilial.h"
#include "erp/records/CFDFDadosFormaPagto.h"
#include "erp/records/CFDFDadosMarcaModelo.h"
#include "erp/records/CFDFDadosMensagem.h"
#include "erp/records/CFDFDadosNaturezaOperacao.h"
#include "erp/records/CFDFDadosNotaFiscal.h"
#include "erp/records/CFDFDadosPosicaoFinanceira.h"
#include "erp/records/CFDFDadosProdutoGrade.h"
#include "erp/records/CFDFDadosProdutoServico.h"
#include "erp/records/CFDFDadosSaldoEstoque.h"
#include "erp/records/CFDFDadosTabelaPreco.h"
#include "erp/records/CFDFDadosUnidadeMedida.h"
#include "erp/records/CFDFDadosUsuario.h"
#include "erp/records/CFDFDadosVendedor.h"

namespace sim::erp {
namespace {

struct Field {
    std::string_view name;
    size_t offset;
    size_t size;
    void (*read)(const Json& value, std::byte* record, const Field& field);
};

template <class R>
struct Layout;

void ReadAmount(const Json& value, std::byte* record, const Field& field) {
    const CURRENCY amount = Amount(value);
    std::memcpy(record + field.offset, &amount, sizeof amount);
}

// A flag may be written as true or false, and a letter code as its letter.
void ReadNumber(const Json& value, std::byte* record, const Field& field) {
    const int64_t number = value.is_string()    ? static_cast<uint8_t>(value.get_ref<const std::string&>().at(0))
                           : value.is_boolean() ? value.get<bool>()
                                                : value.get<int64_t>();
    if (std::abs(number) >> 8 * field.size != 0)
        throw std::out_of_range(std::string(field.name) + " cannot hold " + std::to_string(number));
    std::memcpy(record + field.offset, &number, field.size);
}

void ReadFixedText(const Json& value, std::byte* record, const Field& field) {
    std::memset(record + field.offset, 0, field.size);
    value.get_ref<const std::string&>().copy(reinterpret_cast<char*>(record + field.offset), field.size - 1);
}

template <class R, class C>
void ReadBlock(const Json& value, R& record, Texto<R, C, char> block) {
    SetText(value.get_ref<const std::string&>(), &(record.*block.contagem), &(record.*block.ponteiro));
}

template <class R, class C, class P>
void ReadBlock(const Json& value, R& record, Filhos<R, C, P> block) {
    if constexpr (std::is_class_v<P>) {
        P* child = SetList(value.size(), &(record.*block.contagem), &(record.*block.ponteiro));
        for (const Json& element : value)
            Read(element, child++);
    } else {
        SetBytes(value.get_ref<const std::string&>(), &(record.*block.contagem), &(record.*block.ponteiro));
    }
}

template <class R>
void ReadPointer(const Json& value, std::byte* record, const Field& field) {
    const auto readIfThere = [&](auto block) {
        if (PosicaoDoCampo(block.ponteiro) == field.offset)
            ReadBlock(value, *reinterpret_cast<R*>(record), block);
    };
    std::apply([&](auto... blocks) { (readIfThere(blocks), ...); }, Blocos<R>::lista);
}

template <class R, class T>
constexpr Field FieldOf(std::string_view name, size_t offset) {
    if constexpr (std::is_pointer_v<T>)
        return {name, offset, sizeof(T), ReadPointer<R>};
    else if constexpr (std::is_array_v<T>)
        return {name, offset, sizeof(T), ReadFixedText};
    else
        return {name, offset, sizeof(T), std::is_same_v<T, CURRENCY> ? ReadAmount : ReadNumber};
}

void ReadFields(const Json& object, std::byte* record, std::span<const Field> fields) {
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        if (name.empty() || name[0] < 'A' || name[0] > 'Z')
            continue;
        const auto field = std::ranges::find(fields, name, &Field::name);
        if (field == fields.end())
            throw std::invalid_argument("the record has no field " + name);
        field->read(value, record, *field);
    }
}

}  // namespace

template <class R>
void Read(const Json& object, R* record) {
    ReadFields(object, reinterpret_cast<std::byte*>(record), Layout<R>::kFields);
}

// LAYOUT(record, field...) lets a company file name those fields. The preprocessor has no loop, so FIELDS hands the
// rest of its list to a later scan, and RESCAN provides enough of those.
#define RESCAN(...) RESCAN3(RESCAN3(RESCAN3(RESCAN3(__VA_ARGS__))))
#define RESCAN3(...) RESCAN2(RESCAN2(RESCAN2(RESCAN2(__VA_ARGS__))))
#define RESCAN2(...) RESCAN1(RESCAN1(RESCAN1(RESCAN1(__VA_ARGS__))))
#define RESCAN1(...) RESCAN0(RESCAN0(__VA_ARGS__))
#define RESCAN0(...) __VA_ARGS__
#define LATER ()
#define FIELDS_AGAIN() FIELDS
#define FIELDS(R, name, ...) \
    FieldOf<R, decltype(R::name)>(#name, offsetof(R, name)), __VA_OPT__(FIELDS_AGAIN LATER(R, __VA_ARGS__))
#define LAYOUT(R, ...)                                                       \
    namespace {                                                              \
    template <>                                                              \
    struct Layout<R> {                                                       \
        static constexpr Field kFields[] = {RESCAN(FIELDS(R, __VA_ARGS__))}; \
    };                                                                       \
    }                                                                        \
    template void Read(const Json&, R*)

LAYOUT(REG_DFCF_FILIAL_V08, AliquotaICMS, AliquotaISS, PonteiroFilial, PonteiroUF, PonteiroMunicipio,
       CodigoMunicipioIBGE, PonteiroClienteIntegracao, PonteiroCFOPProduto, PonteiroCFOPMercadoria,
       PonteiroCFOPSubstTributaria, PonteiroCFOPServico, Codigo, RazaoSocial, Identificacao, NomeFantasia, CnpjCpf,
       InscricaoEstadual, InscricaoMunicipal, Endereco, Numero, Bairro, ComplementoEndereco, Cidade, Estado, CEP, DDD,
       Telefone, Fax, Titular, Email, CodigoCFOPProduto, CodigoCFOPMercadoria, CodigoCFOPSubstTributaria,
       CodigoCFOPServico, TipoPessoa, ContribuinteIPI, OptanteSimples, UtilizaNFeZQ, IncProgConcessaoCreditosLei415908,
       ExerceComercioAtacadistaVarejista);
LAYOUT(REG_DFCF_USUARIO_FILIAL_V08, PonteiroFilial);
LAYOUT(REG_DFCF_USUARIO_V08, PonteiroUsuario, PonteiroVendedor, Nome, Apelido, Senha, TestarEnter, UsuarioSupervisor,
       Excluido, ListaFilialAtiva);
LAYOUT(REG_DFCF_CLIENTE_V08, DescontoSugerido, PonteiroCliente, PonteiroTabPrecoProduto, PonteiroTabPrecoServico,
       PonteiroMunicipio, Numero, CodigoMunicipioIBGE, PonteiroFormaPagamento, PonteiroCondicaoPagamento, CnpjCpf,
       CodigoProprio, Nome, Endereco, Bairro, Complemento, NomeCidade, SiglaEstado, InscricaoEstadual, InscricaoSuframa,
       CEP, InscricaoMunicipal, CEI, InscricaoEstadualSub, Fone1, Fax, Email, Brasil, SemNumero, VendaBloqueada,
       TipoPessoa);
LAYOUT(REG_DFCF_VENDEDOR_V08, PonteiroFilial, PonteiroVendedor, Codigo, Nome);
LAYOUT(REG_DFCF_FORMA_PAGAMENTO_V08, PonteiroFormaPagto, PonteiroAdminSacado, Codigo, Descricao, TotalizadorTEF,
       EmitirCNFVinculado, TipoPagamento, TipoTEF, TipoConsultaCheque, UtilizarNoECF, TipoContaAdminSacado);
LAYOUT(REG_DFCF_CONDICAO_PAGTO_PARCELA_V08, PercentualParcela, QuantDias);
LAYOUT(REG_DFCF_CONDICAO_PAGTO_V08, PercentualDescAcresc, PonteiroCondicaoPagto, DataValidade, Codigo, Nome,
       TipoVistaPrazo, TipoDescAcresc, AbaterEntrada, TipoAcrescimo, TipoJuros, TipoAmortizacao, PossuiEntrada,
       ListaParcela);
LAYOUT(REG_DFCF_MENSAGEM_V08, PonteiroMensagem, CodigoMensagem, TextoMensagem);
LAYOUT(REG_DFCF_TABELA_PRECO_ITEM_V08, PrecoVenda, DescontoMaximo, PonteiroProdutoServico, PonteiroItemGrade1,
       PonteiroItemGrade2, PonteiroItemGrade3);
LAYOUT(REG_DFCF_TABELA_PRECO_V08, PonteiroTabelaPreco, DataValidadeLimite, CodigoTabelaPreco, NomeTabelaPreco,
       TipoProdutoServico, ConsiderarIPI, Excluido, ListaItemTabelaPreco);
LAYOUT(REG_DFCF_UNIDADE_MEDIDA_V08, PonteiroUnidadeMedida, Codigo, Descricao, CasasDecimais, TipoProdutoServico);
LAYOUT(REG_DFCF_PRODUTO_SERVICO_GRADE_V08, PonteiroItemGrade1, PonteiroItemGrade2, PonteiroItemGrade3, ReferenciaGrade,
       CodigoBarras, CodigoGTIN);
LAYOUT(REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_ICMS_V08, AliquotaICMS, AliquotaICMSST, PercentualReducaoBC, PonteiroFilial,
       PonteiroEstado, SiglaUF, CodigoSituacaoTributaria, CodigoCSOSN, PonteiroSitTributaria, PonteiroCSOSN,
       SituacaoTributaria);
LAYOUT(REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_ISS_V08, AliquotaISS, PonteiroMunicipio);
LAYOUT(REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_IPI_V08, AliquotaValorIPI, PercentualReducaoBCIPI, PonteiroFilial,
       DataValidadeReducaoBCIPI, TipoIPI, ImunidadeIsencaoNaoTributadaIPI, SuspensaoOuAliquotaZeroIPI,
       CodigoPeriodoApuracaoIPI, CodigoTributacaoSaidaIPI);
LAYOUT(REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V08, FatorIncidencia, AliquotaDiferenciada, Aliquota,
       PonteiroFilial, DataInicioVigencia, DataFinalVigencia, CST, CSTDiferenciada);
LAYOUT(REG_DFCF_PRODUTO_SERVICO_COMPOSICAO_V08, Quantidade, PonteiroFilial, PonteiroProdutoComposicao, PonteiroGrade1,
       PonteiroGrade2, PonteiroGrade3, PonteiroComposicaoItemGrade1, PonteiroComposicaoItemGrade2,
       PonteiroComposicaoItemGrade3);
LAYOUT(REG_DFCF_PRODUTO_SERVICO_INFO_FISCAL_V08, AproximadoTributosFederais, AproximadoTributosRegionais,
       PonteiroFilial, PonteiroContaContabilSPED, PonteiroNaturezaReceita, CodigoTipoItem,
       AproximadoTributosFederaisEmValor, AproximadoTributosRegionaisEmValor);
LAYOUT(REG_DFCF_PRODUTO_SERVICO_INFO_EXTRA_V08, PonteiroTalvoFilial, PonteiroTalvoCategoria1, PonteiroTalvoCategoria2,
       PonteiroTalvoCategoria3, UtilizaBalancaVenda);
LAYOUT(REG_DFCF_PRODUTO_SERVICO_V09, ValorUnitario, DescontoSugerido, PonteiroProdutoServico, PonteiroUnidadeMedida,
       CodigoServicoLei116, PonteiroTalvoClassificacao, CodigoTIPI, PonteiroGrade1, PonteiroGrade2, PonteiroGrade3,
       CodigoProdutoServico, RefereciaProdutoServico, CodigoBarrasProdutoServico, CodigoGTIN, CodigoNCM, CodigoCEST,
       Classificacao, TipoProdutoServico, CasasDecimaisValorUnitario, IndicadorPPT, IndicadorIAT, EhKitProduto,
       EhClasse, Inativo, CodigoExImpostoImportacao, NomeProdutoServico, ListaGrade, ListaICMS, ListaISS, ListaIPI,
       ListaPIS, ListaCOFINS, ListaComposicao, ListaInfoFiscal, ListaInfoExtra);
LAYOUT(REG_DFCF_PRODUTO_GRADE_ITEM_V08, PonteiroItemGrade, CodigoItemGrade, DescricaoItemGrade, Excluido);
LAYOUT(REG_DFCF_PRODUTO_GRADE_V08, PonteiroGrade, Excluido, ListaItem);
LAYOUT(REG_DFCF_SALDO_ESTOQUE_V10, PIUnitario, QuantidadeEstoque, QuantidadeDisponivel, CustoMedio,
       PonteiroTalvoControleFCI, PonteiroProduto, PonteiroFornecedor, PonteiroItemGrade1, PonteiroItemGrade2,
       PonteiroItemGrade3, PonteiroLocal, PonteiroLote, PonteiroVolume, PonteiroFilial, LoteDataFabricacao,
       LoteDataValidade, LoteDataEntrada, LoteNumeroDias, NomeLocal, CodigoLocal, NumeroLote, NomeVolume, NomeForLote,
       CodigoForLote, NumeroFCI, TipoProducao, ConteudoImportado, IndicadorPropriedade);
LAYOUT(REG_DFCF_EMISSOR_ECF_ALIQUOTA_V08, Aliquota, CodigoAliquota, TipoAliquota);
LAYOUT(REG_DFCF_EMISSOR_ECF_V08, PonteiroECF, PonteiroFilial, PonteiroCFOPComercialForaEstado,
       PonteiroCFOPComercialNoEstado, CNIEE, NroCaixa, Codigo, Marca, Modelo, NumeroSerial, ImpressoraTermica,
       NrSerieCriptografado, BuscaInfTrocaOperador, AbreGaveta, AtuMovReplicado, FlagsTEF, ListaAliquota);
LAYOUT(REG_DFCF_FT_NOTA_FISCAL_PRODUTO_V08, PonteiroProduto, PonteiroItemGrade1, PonteiroItemGrade2, PonteiroItemGrade3,
       CSTPIS, CSTCOFINS, QuantidadeProduto, ValorDescontoUnitario, ValorTotalLiquido, ValorTotalProdutos, ValorICMS,
       ValorICMSSubstituicaoTributaria, ValorIPI, ValorPIS, ValorCOFINS, ValorIsentasICMS, ValorIsentasIPI,
       ValorOutrasICMS, ValorOutrasIPI, AliquotaICMS, AliquotaICMSSubstituicaoTributaria, AliquotaIPI, AliquotaPIS,
       AliquotaCOFINS, ValorBaseCalculoICMS, ValorBaseCalculoICMSSubstituicaoTributaria, ValorBaseCalculoIPI,
       ValorBaseCalculoPIS, ValorBaseCalculoCOFINS, ValorReducaoBaseCalculoICMS, ClassificacaoCFOP, ClassificacaoFiscal,
       CodigoUnidadeMedidaProduto, CodigoTributacaoIPI, Complemento, SituacaoTributaria, NaturezaTributadaICMS,
       NaturezaTributadaIPI, NaturezaPossuiSubstituicaoTributaria, IsentasOutrasICMS, IsentasOutrasIPI, TipoItemProduto,
       IndicadorMovimentacao);
LAYOUT(REG_DFCF_FT_NOTA_FISCAL_SERVICO_V08, QuantidadeServico, ValorIRRF, ValorBCINSS, ValorReducaoBCINSS, ValorINSS,
       ValorBCISS, OutrasISS, ValorISS, ValorTotalLiquido, ValorTotalServico, ValorDescontoUnitario, ValorISSRetido,
       ValorPISRetido, ValorCOFINSRetido, ValorCSLLRetido, ValorBC_IRRF, ValorBCISSRetido, PonteiroServico,
       SituacaoServico, CodigoUnidadeMedidaServico, CodigoTributacaoISS, AliquotaISS);
LAYOUT(REG_DFCF_FT_NOTA_FISCAL_FATURA_V08, ValorParcela, DataVencimento, PonteiroFormaPagamento, NumeroParcela);
LAYOUT(REG_DFCF_FT_NFE_MENSAGEM_V08, Status, DataMensagem, HoraMinSegMensagem, Descricao, Comentario);
LAYOUT(REG_DFCF_FT_NOTA_FISCAL_V10, ValorGeralProdutos, ValorGeralServicos, ValorFrete, ValorSeguro,
       ValorDespesasAcessorias, ValorDesconto, ValorAcrescimo, ValorTotalAPagar, ValorGeralDescontoProdutos,
       ValorBaseCalculoICMS, ValorGeralICMS, ValorBaseCalculoICMSSubstituicaoTributaria,
       ValorICMSSubstituicaoTributaria, ValorDeducaoICMSSUFRAMA, ValorBaseCalculoIPI, ValorGeralIPI,
       ValorGeralDescontoServicos, ValorINSS, ValorBCINSS, ValorIRRF, ValorISS, ValorBCISS, OutrasISS, ValorISSRetido,
       ValorLiquidoServicos, ValorLiquidoNotaFiscal, ValorTotalNotaFiscal, ValorIsentasICMS, ValorOutrasICMS,
       ValorIsentasIPI, ValorOutrasIPI, QuantidadeVolumes, ValorPISRetido, ValorCOFINSRetido, ValorCSLLRetido,
       ValorCaucaoServicos, ValorPISRetidoProdutos, ValorCOFINSRetidoProdutos, ValorCSLLRetidoProdutos,
       ValorIRRFProdutos, ValorINSSRetidoProdutos, ValorICMSRetidoProdutos, ValorCaucaoProdutos, ValorPIS_ST,
       ValorCOFINS_ST, ValorPISProdutos, ValorCOFINSProdutos, ValorGeralICMSDispensado, ValorBC_IRRFServicos,
       ValorFunrural, ValorICMSSomarCndPagto, ValorBCISSRetido, ValorAcumuloIRRF, BCCreditoICMSSimples,
       ValorCreditoICMSSimples, ValorBaseCalculoPISProdutos, ValorBaseCalculoPISServicos,
       ValorBaseCalculoCOFINSProdutos, ValorBaseCalculoCOFINSServicos, ValorPISServicos, ValorCOFINSServicos,
       ValorDespesasAduaneiras, ValorImpostoImportacao, ValorIOF, PonteiroNotaFiscal, NumeroNotaFiscal, PonteiroCliente,
       PonteiroFilial, PonteiroVendedor, DataEmissao, HoraEmissao, DataCancelamento, DataEntradaSaida, HoraEntradaSaida,
       ClassificacaoCFOP, SituacaoServico, SerieNotaFiscal, CodigoModelo, MensagensInformadas, ChaveNfe,
       ProtocoloAutorizacao, NotaFiscalCancelada, NotaFiscalImpressa, NotaFiscalInutilizada, NotaFiscalDenegada,
       QuemTransporta, IndicadorPagamento, RegistradaEmECF, EhNFe, EhNFSe, EhNFCe, TipoEmissaoNFe, NFeAutorizada,
       NFeContingenciaOffline, NFeRejeitada, NFeInutilizada, NFeDenegada, NFeCancelada, NFeAutorizacaoSolicitada,
       ListaProduto, ListaServico, ListaFatura, ListaMensagemNFe, ListaBytesDANFE);
LAYOUT(REG_DFCF_CONTABILISTA_V08, CodigoMunicipioIBGE, Nome, CPF, CNPJ, CRC, CEP, Endereco, NumeroEndereco,
       ComplementoEndereco, Bairro, NomeCidade, UF, Telefone, Fax, Email);
LAYOUT(REG_DFCF_CONTRIBUINTE_SUBSTITUTO_V08, DataInclusaoAlteracao, UF, InscricaoEstadual);
LAYOUT(REG_DFCF_DADOS_ATO_COTEPE_V08, NomeFantasia, InscricaoSuframa, CodigoICMS, CodigoISSQN, ListaContabilista,
       ListaContribuinte);
LAYOUT(REG_DFCF_NATUREZA_OPERACAO_V08, Filial, PonteiroNatureza, Classificacao, Nome, CFOP, DescricaoLegal, CFPS);
LAYOUT(REG_DFCF_EQUIPAMENTO_V08, PonteiroEquipamento, PonteiroMarca, PonteiroModelo, Codigo, Descricao);
LAYOUT(REG_DFCF_MARCA_MODELO_V08, PonteiroMarcaModelo, Tipo, Codigo, Descricao);
LAYOUT(REG_DFCF_CATEGORIA_V08, PonteiroTalvoCategoria, Codigo, Descricao);
LAYOUT(REG_DFCF_CONFIGURACOES_V08, DataInicioCodGradesDocumentosFiscais, FonteVlrAproxTributos,
       UsarCodGradesDocumentosFiscais, BloquearFaturamentoCreditoDisponivel, BloquearFaturamentoValorEmAtraso,
       BloquearFaturamentoDiasEmAtraso);
LAYOUT(REG_DFCF_TITULO_POSICAO_FINANCEIRA_V08, VlrTitulo, PonteiroFilial, PonteiroFormaPagto, DataEmissao,
       DataVencimento, NumeroDocumento);
LAYOUT(REG_DFCF_POSICAO_FINANCEIRA_V09, VlrLimiteCredito, VlrDisponivel, VlrAdiantamento, DataValidadeLimiteCredito,
       ListaTitulo);
LAYOUT(REG_DFCF_CERTIFICADO_V09, NomeArquivo, Senha, DiasAlertaVencimentoCertificado, ListaByteCertificado);

}  // namespace sim::erp
