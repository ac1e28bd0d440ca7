/*
 * Turns records received from the ERP into the fixed records of the local tables, one overload per
 * record type. Each overload takes the source's data, zeroes the whole target and then assigns
 * field by field, so a target field without a line here ends as zero. Numbers and flags are
 * assigned without any range check, and text goes through CopiaCampo except in the two places that
 * need another way. No function keeps state between calls or reports a failure: each works on its
 * two arguments alone.
 */
#include "erp/link/importacao/ConversaoCadastros.h"

#include "base/text/CampoTexto.h"

namespace {

// Longest source text kept for the approximate tax values, counted in chars and not in letters of
// a multibyte encoding.
constexpr size_t kCaracteresFonte = 50;

}  // namespace

// The source is the answer to the ERP's initialization, not a row of a table, and just its current
// version and the company name are taken from it.
void DadosToReg(const CCFDFDadosInicializacaoOut& dados, REG_CF_EMPRESA* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->usVersaoTalvo = origem.VersaoAtual;
    CopiaCampo(destino->szRazaoSocial, origem.RazaoSocial);
}

// Each of the four CFOPs comes as a pointer and as a textual code, and both are stored. They are
// assigned in separate blocks, so a change to one kind of CFOP has to be made in both or the pair
// stops agreeing.
void DadosToReg(const CCFDFDadosFilial& dados, REG_CF_FILIAL* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ulPonteiroTalvoFilial = origem.PonteiroFilial;
    destino->ulPonteiroTalvoUF = origem.PonteiroUF;
    destino->ulPonteiroTalvoMunicipio = origem.PonteiroMunicipio;
    destino->ulCodigoMunicipioIBGE = origem.CodigoMunicipioIBGE;
    destino->ulPonteiroTalvoClienteIntegracao = origem.PonteiroClienteIntegracao;
    destino->usPonteiroTalvoCFOPProduto = origem.PonteiroCFOPProduto;
    destino->usPonteiroTalvoCFOPMercadoria = origem.PonteiroCFOPMercadoria;
    destino->usPonteiroTalvoCFOPSubstTributaria = origem.PonteiroCFOPSubstTributaria;
    destino->usPonteiroTalvoCFOPServico = origem.PonteiroCFOPServico;
    destino->cTipoPessoa = origem.TipoPessoa;
    destino->cContribuinteIPI = origem.ContribuinteIPI;
    destino->cOptanteSimples = origem.OptanteSimples;
    destino->cUtilizaNFeZQ = origem.UtilizaNFeZQ;
    destino->cIncProgConcessaoCreditosLei415908 = origem.IncProgConcessaoCreditosLei415908;
    destino->cExerceComercioAtacadistaVarejista = origem.ExerceComercioAtacadistaVarejista;
    CopiaCampo(destino->szCodigo, origem.Codigo);
    CopiaCampo(destino->szRazaoSocial, origem.RazaoSocial);
    CopiaCampo(destino->szIdentificacao, origem.Identificacao);
    CopiaCampo(destino->szNomeFantasia, origem.NomeFantasia);
    CopiaCampo(destino->szCnpjCpf, origem.CnpjCpf);
    CopiaCampo(destino->szInscricaoEstadual, origem.InscricaoEstadual);
    CopiaCampo(destino->szInscricaoMunicipal, origem.InscricaoMunicipal);
    CopiaCampo(destino->szEndereco, origem.Endereco);
    CopiaCampo(destino->szNumero, origem.Numero);
    CopiaCampo(destino->szBairro, origem.Bairro);
    CopiaCampo(destino->szComplementoEndereco, origem.ComplementoEndereco);
    CopiaCampo(destino->szCidade, origem.Cidade);
    CopiaCampo(destino->szEstado, origem.Estado);
    CopiaCampo(destino->szCEP, origem.CEP);
    CopiaCampo(destino->szDDD, origem.DDD);
    CopiaCampo(destino->szTelefone, origem.Telefone);
    CopiaCampo(destino->szFax, origem.Fax);
    CopiaCampo(destino->szTitular, origem.Titular);
    CopiaCampo(destino->szEmail, origem.Email);
    CopiaCampo(destino->szCodigoCFOPProduto, origem.CodigoCFOPProduto);
    CopiaCampo(destino->szCodigoCFOPMercadoria, origem.CodigoCFOPMercadoria);
    CopiaCampo(destino->szCodigoCFOPSubstTributaria, origem.CodigoCFOPSubstTributaria);
    CopiaCampo(destino->szCodigoCFOPServico, origem.CodigoCFOPServico);
}

// Links a user to one branch. The user is not named in what is copied, so the link has meaning
// just beside the user it was received with.
void DadosToReg(const CCFDFDadosUsuarioFilial& dados, REG_CF_USUARIO_FILIAL* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    // The explicit cast narrows the pointer to 16 bits; values from 0 to 65535 come through
    // unchanged.
    destino->usPonteiroTalvoFilial = static_cast<uint16_t>(origem.PonteiroFilial);
}

// Keeps the branch's pointer next to the seller's own. Neither is looked up here, so a pointer to
// a branch that does not exist is copied like any other.
void DadosToReg(const CCFDFDadosVendedor& dados, REG_CF_VENDEDOR* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ulPonteiroTalvoFilial = origem.PonteiroFilial;
    destino->ulPonteiroTalvoVendedor = origem.PonteiroVendedor;
    CopiaCampo(destino->szCodigo, origem.Codigo);
    CopiaCampo(destino->szNome, origem.Nome);
}

// The type codes for payment, TEF and cheque query are copied as the ERP numbers them, so the
// stored values follow its numbering and not one of our own.
void DadosToReg(const CCFDFDadosFormaPagto& dados, REG_CF_FORMA_PAGAMENTO* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ulPonteiroTalvoFormaPagto = origem.PonteiroFormaPagto;
    destino->ulPonteiroTalvoAdminSacado = origem.PonteiroAdminSacado;
    destino->cEmitirCNFVinculado = origem.EmitirCNFVinculado;
    destino->cTipoPagamento = origem.TipoPagamento;
    destino->cTipoTEF = origem.TipoTEF;
    destino->cTipoConsultaCheque = origem.TipoConsultaCheque;
    destino->cTipoContaAdminSacado = origem.TipoContaAdminSacado;
    CopiaCampo(destino->szCodigo, origem.Codigo);
    CopiaCampo(destino->szDescricao, origem.Descricao);
    CopiaCampo(destino->szTotalizadorTEF, origem.TotalizadorTEF);
    // The ERP says whether the form is used at the ECF, while the stored record says whether it is
    // excluded, so the sense is inverted: 0 becomes 1, and 1 or any other nonzero value becomes 0.
    // A form not meant for the ECF is therefore still converted, but marked.
    destino->ucExcluido = origem.UtilizarNoECF == 0;
}

// Converts the condition alone. Its instalments come as records of their own, through the overload
// for CCFDFDadosCondicaoPagtoParcela.
void DadosToReg(const CCFDFDadosCondicaoPagto& dados, REG_CF_CONDICAO_PAGAMENTO* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->vPercentualDescAcresc = origem.PercentualDescAcresc;
    destino->ulPonteiroTalvoCondicaoPagto = origem.PonteiroCondicaoPagto;
    destino->ulDataValidade = origem.DataValidade;
    destino->cTipoVistaPrazo = origem.TipoVistaPrazo;
    destino->cTipoDescAcresc = origem.TipoDescAcresc;
    destino->cAbaterEntrada = origem.AbaterEntrada;
    destino->cTipoAcrescimo = origem.TipoAcrescimo;
    destino->cTipoJuros = origem.TipoJuros;
    destino->cTipoAmortizacao = origem.TipoAmortizacao;
    destino->cPossuiEntrada = origem.PossuiEntrada;
    CopiaCampo(destino->szCodigo, origem.Codigo);
    CopiaCampo(destino->szNome, origem.Nome);
}

// One instalment: its percentage and its number of days. Neither the condition it belongs to nor
// its place among the others is copied, so the caller has to keep both, and nothing here checks
// that the percentages of a condition add up.
void DadosToReg(const CCFDFDadosCondicaoPagtoParcela& dados, REG_CF_CONDICAO_PAGAMENTO_PARCELAS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->vPercentualParcela = origem.PercentualParcela;
    destino->ulQtdDias = origem.QuantDias;
}

// The message's text goes to a field of fixed size like its code, so what can be stored is bounded
// by szTextoMensagem.
void DadosToReg(const CCFDFDadosMensagem& dados, REG_CF_MENSAGEM* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ulPonteiroTalvoMensagem = origem.PonteiroMensagem;
    CopiaCampo(destino->szCodigoMensagem, origem.CodigoMensagem);
    CopiaCampo(destino->szTextoMensagem, origem.TextoMensagem);
}

// Here the ERP sends the exclusion mark itself, so it is copied with the same sense, unlike in the
// forms of payment, where it is derived by inversion.
void DadosToReg(const CCFDFDadosTabelaPreco& dados, REG_CF_TABELA_PRECO* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ulPonteiroTalvoTabelaPreco = origem.PonteiroTabelaPreco;
    destino->ulDataValidadeLimite = origem.DataValidadeLimite;
    destino->cTipoProdutoServico = origem.TipoProdutoServico;
    destino->cConsiderarIPI = origem.ConsiderarIPI;
    destino->ucExcluido = origem.Excluido;
    CopiaCampo(destino->szCodigoTabelaPreco, origem.CodigoTabelaPreco);
    CopiaCampo(destino->szNomeTabelaPreco, origem.NomeTabelaPreco);
}

// The price belongs to a product together with up to three grid items, so one product can have
// several prices in a table. The item names neither its table nor the type of product or service;
// the type is in the table's own record.
void DadosToReg(const CCFDFDadosTabelaPrecoItem& dados, REG_CF_TABELA_PRECO_ITEM* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->vPrecoVenda = origem.PrecoVenda;
    destino->vDescontoMaximo = origem.DescontoMaximo;
    destino->ulPonteiroTalvoProdutoServico = origem.PonteiroProdutoServico;
    destino->ulPonteiroTalvoItemGrade1 = origem.PonteiroItemGrade1;
    destino->ulPonteiroTalvoItemGrade2 = origem.PonteiroItemGrade2;
    destino->ulPonteiroTalvoItemGrade3 = origem.PonteiroItemGrade3;
}

// The number of decimal places is taken as received, with no upper limit applied here.
void DadosToReg(const CCFDFDadosUnidadeMedida& dados, REG_CF_UNIDADE_MEDIDA* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ulPonteiroTalvoUnidadeMedida = origem.PonteiroUnidadeMedida;
    destino->cCasasDecimais = origem.CasasDecimais;
    destino->cTipoProdutoServico = origem.TipoProdutoServico;
    CopiaCampo(destino->szCodigo, origem.Codigo);
    CopiaCampo(destino->szDescricao, origem.Descricao);
}

// The fiscal printer without its tax rates, which have an overload of their own. Pointers to CFOPs
// for sales inside and outside the state are stored without their codes, unlike in the branch's
// record.
void DadosToReg(const CCFDFDadosEmissorECF& dados, REG_CF_EMISSOR_ECF* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ulPonteiroTalvoECF = origem.PonteiroECF;
    destino->ulPonteiroTalvoFilial = origem.PonteiroFilial;
    destino->ulPonteiroTalvoCFOPComercialForaEstado = origem.PonteiroCFOPComercialForaEstado;
    destino->ulPonteiroTalvoCFOPComercialNoEstado = origem.PonteiroCFOPComercialNoEstado;
    destino->ulCNIEE = origem.CNIEE;
    destino->usNroCaixa = origem.NroCaixa;
    destino->cImpressoraTermica = origem.ImpressoraTermica;
    destino->cNrSerieCriptografado = origem.NrSerieCriptografado;
    destino->cBuscaInfTrocaOperador = origem.BuscaInfTrocaOperador;
    destino->cAbreGaveta = origem.AbreGaveta;
    destino->cAtuMovReplicado = origem.AtuMovReplicado;
    // Copied as a whole; no single flag is tested or masked, so a bit the ERP adds is stored too.
    destino->cFlagsTEF = origem.FlagsTEF;
    CopiaCampo(destino->szCodigo, origem.Codigo);
    CopiaCampo(destino->szMarca, origem.Marca);
    CopiaCampo(destino->szModelo, origem.Modelo);
    CopiaCampo(destino->szNumeroSerial, origem.NumeroSerial);
}

// One tax rate of a printer. The printer is not identified in what is copied, so the caller must
// keep the rate with its owner.
void DadosToReg(const CCFDFDadosEmissorECFAliquota& dados, REG_CF_EMISSOR_ECF_ALIQUOTA* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->vAliquota = origem.Aliquota;
    destino->cTipoAliquota = origem.TipoAliquota;
    CopiaCampo(destino->szCodigoAliquota, origem.CodigoAliquota);
}

void DadosToReg(const CCFDFDadosEquipamento& dados, REG_CF_EQUIPAMENTO* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ulPonteiroTalvoEquipamento = origem.PonteiroEquipamento;
    destino->ulPonteiroTalvoMarca = origem.PonteiroMarca;
    destino->ulPonteiroTalvoModelo = origem.PonteiroModelo;
    // Uses copy because it writes no terminator and stops at the field's size. In a field of 8, a
    // code of 3 characters is followed by 5 zeros from the zeroing above, while one of 8 leaves no
    // zero at all, so a reader has to stop at the field's size too.
    VeCampo(origem.Codigo).copy(destino->szCodigo, sizeof destino->szCodigo);  // may fill the field
}

// Makes and models share one record and are told apart by ucTipo, so a pointer should be read
// together with its type.
void DadosToReg(const CCFDFDadosMarcaModelo& dados, REG_CF_MARCA_MODELO* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ulPonteiroTalvoMarcaModelo = origem.PonteiroMarcaModelo;
    destino->ucTipo = origem.Tipo;
}

void DadosToReg(const CCFDFDadosCategoria& dados, REG_CF_CATEGORIA* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ulPonteiroTalvoCategoria = origem.PonteiroTalvoCategoria;
    CopiaCampo(destino->szCodigo, origem.Codigo);
    CopiaCampo(destino->szDescricao, origem.Descricao);
}

// The blocking options are copied as received, without reducing them to 0 or 1.
void DadosToReg(const CCFDFDadosConfiguracoes& dados, REG_CF_CONFIGURACOES* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ucBloquearFaturamentoCreditoDisponivel = origem.BloquearFaturamentoCreditoDisponivel;
    destino->ucBloquearFaturamentoValorEmAtraso = origem.BloquearFaturamentoValorEmAtraso;
    destino->ucBloquearFaturamentoDiasEmAtraso = origem.BloquearFaturamentoDiasEmAtraso;
    destino->ucUsarCodGradesDocumentosFiscais = origem.UsarCodGradesDocumentosFiscais;
    destino->ulDataInicioCodGradesDocumentosFiscais = origem.DataInicioCodGradesDocumentosFiscais;
    // Cut before it is written: a text of 60 chars keeps its first 50, and a shorter or empty one
    // passes whole, since substr from 0 accepts any length.
    GravaCampo(destino->szFonteVlrAproxTributos, VeCampo(origem.FonteVlrAproxTributos).substr(0, kCaracteresFonte));
}
