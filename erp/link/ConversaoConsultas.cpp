/*
 * Turns the ERP's answers into flat records for the interface. A converter for a single record
 * takes the plain ERP record from GetDados, zeroes the target, assigns numbers and flags unchanged
 * and hands texts to CopiaCampo. Where an answer holds a list, ConverteLista allocates it in the
 * target and runs the DadosToReg overload that fits the element and record types. The static
 * overloads convert such elements and stand above their users, because a name passed as a function
 * pointer is looked up among the declarations seen so far.
 */
#include "erp/link/ConversaoConsultas.h"

#include "erp/link/ConverteLista.h"

static void DadosToReg(const CCFDFDadosEmpresa& dados, _REG_CF_BASE_DADOSPS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    CopiaCampo(destino->szEmpresa, origem.Empresa);
}

void DadosToReg(const CCFArray<CCFDFDadosEmpresa>& empresas, _REG_CF_LISTA_BASE_DADOSPS* destino) {
    *destino = {};
    // The size of empresas goes to AlocaLista inside ConverteLista, together with the member
    // pointer. With three companies the static overload above runs three times; with none it does
    // not run at all.
    ConverteLista(empresas, destino, &_REG_CF_LISTA_BASE_DADOSPS::pLista, DadosToReg);
}

void DadosToReg(const CCFDFDadosInicializacaoOut& dados, _REG_CF_INICIALIZACAO_OUTPS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->lNumeroSessao = origem.NumeroSessao;
    destino->usVersaoAtual = origem.VersaoAtual;
    destino->cSupervisor = origem.Supervisor;
    destino->cTestarEnter = origem.TestarEnter;
    CopiaCampo(destino->szRazaoSocial, origem.RazaoSocial);
    CopiaCampo(destino->szNomeUsuario, origem.NomeUsuario);
}

static void DadosToReg(const CCFDFDadosContabilista& dados, _REG_CF_CONTABILISTAPS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ulCodigoMunicipioIBGE = origem.CodigoMunicipioIBGE;
    CopiaCampo(destino->szNome, origem.Nome);
    CopiaCampo(destino->szCPF, origem.CPF);
    CopiaCampo(destino->szCNPJ, origem.CNPJ);
    CopiaCampo(destino->szCRC, origem.CRC);
    CopiaCampo(destino->szCEP, origem.CEP);
    CopiaCampo(destino->szEndereco, origem.Endereco);
    CopiaCampo(destino->szNumeroEndereco, origem.NumeroEndereco);
    CopiaCampo(destino->szComplementoEndereco, origem.ComplementoEndereco);
    CopiaCampo(destino->szBairro, origem.Bairro);
    CopiaCampo(destino->szNomeCidade, origem.NomeCidade);
    CopiaCampo(destino->szUF, origem.UF);
    CopiaCampo(destino->szTelefone, origem.Telefone);
    CopiaCampo(destino->szFax, origem.Fax);
    CopiaCampo(destino->szEmail, origem.Email);
}

static void DadosToReg(const CCFDFDadosContribuinteSubstituto& dados, _REG_CF_CONTRIBUINTE_SUBSTITUTOPS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ulDataInclusaoAlteracao = origem.DataInclusaoAlteracao;
    CopiaCampo(destino->szUF, origem.UF);
    CopiaCampo(destino->szInscricaoEstadual, origem.InscricaoEstadual);
}

void DadosToReg(const CCFDFDadosAtoCotepe& dados, _REG_CF_DADOS_ATO_COTEPEPS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    CopiaCampo(destino->szNomeFantasia, origem.NomeFantasia);
    CopiaCampo(destino->szInscricaoSuframa, origem.InscricaoSuframa);
    CopiaCampo(destino->szCodigoICMS, origem.CodigoICMS);
    CopiaCampo(destino->szCodigoISSQN, origem.CodigoISSQN);
    // Both calls name the same DadosToReg, and the element type of the list selects the overload:
    // accountants go to the one for _REG_CF_CONTABILISTAPS, substitute taxpayers to the one for
    // _REG_CF_CONTRIBUINTE_SUBSTITUTOPS. They have to come after the zeroing, which would
    // otherwise wipe the pointers to lists just allocated.
    ConverteLista(dados.GetRefListaContabilista(), destino, &_REG_CF_DADOS_ATO_COTEPEPS::pregContabilistas, DadosToReg);
    ConverteLista(dados.GetRefListaContribuinte(), destino, &_REG_CF_DADOS_ATO_COTEPEPS::pregContribuintes, DadosToReg);
}

void DadosToReg(const CCFDFDadosNaturezaOperacao& dados, _REG_CF_NATUREZA_OPERACAOPS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->usPonteiroTalvoFilial = origem.Filial;
    destino->usPonteiroTalvoNatureza = origem.PonteiroNatureza;
    CopiaCampo(destino->szClassificacao, origem.Classificacao);
    CopiaCampo(destino->szNome, origem.Nome);
    CopiaCampo(destino->szCFOP, origem.CFOP);
    CopiaCampo(destino->szCFPS, origem.CFPS);
    CopiaCampo(destino->szDescricaoLegal, origem.DescricaoLegal);
}

static void DadosToReg(const CCFDFDadosTituloPosicaoFinanceira& dados, _REG_CF_TITULO_POSICAO_FINANCEIRAPS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->vVlrTitulo = origem.VlrTitulo;
    destino->ulDataEmissao = origem.DataEmissao;
    destino->ulDataVencimento = origem.DataVencimento;
    CopiaCampo(destino->szNumeroDocumento, origem.NumeroDocumento);
}

void DadosToReg(const CCFDFDadosPosicaoFinanceira& dados, _REG_CF_POSICAO_FINANCEIRAPS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    // Amounts and date are passed on as the ERP gives them; the available credit is not worked out
    // here from the limit and the titles.
    destino->vVlrLimiteCredito = origem.VlrLimiteCredito;
    destino->vVlrDisponivel = origem.VlrDisponivel;
    destino->vVlrAdiantamento = origem.VlrAdiantamento;
    destino->ulDataValidadeLimiteCredito = origem.DataValidadeLimiteCredito;
    ConverteLista(dados.GetRefListaTitulo(), destino, &_REG_CF_POSICAO_FINANCEIRAPS::pListaTitulo, DadosToReg);
}

void DadosToReg(const CCFDFDadosLimiteCredito& dados, _REG_CF_LIMITE_CREDITOPS* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    // The five flags are copied unchanged and independently of each other, so several can be set
    // at once. Nothing here weighs them; that is left to the reader of the record.
    destino->ucFaturaUltrapassaCredito = origem.FaturaUltrapassaCredito;
    destino->ucTitulosVencidosUltrapassamCredito = origem.TitulosVencidosUltrapassamCredito;
    destino->ucVlrDocumentoInferiorAoVlrMinimo = origem.VlrDocumentoInferiorAoVlrMinimo;
    destino->ucVendaBloqueada = origem.VendaBloqueada;
    destino->ucMaiorAtrasoSuperiorAoLimiteDiasAtraso = origem.MaiorAtrasoSuperiorAoLimiteDiasAtraso;
}
