/*
 * Converts an ERP user or customer into the record that is stored. User texts are copied as they
 * are and the password goes through a function of its own; customer texts also lose their line
 * breaks. Numbers pass unchanged, except the customer's suggested discount, whose sign is split
 * off into a separate field.
 */
#include "erp/link/ConversaoPessoas.h"

#include "data/files/records/RegCliente.h"
#include "data/files/records/RegUsuario.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "erp/link/CopiaEmUmaLinha.h"

void DadosToReg(const CCFDFDadosUsuario& dados, REG_CF_USUARIO* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ulPonteiroTalvoUsuario = origem.PonteiroUsuario;
    destino->ulPonteiroTalvoVendedor = origem.PonteiroVendedor;
    destino->cTestarEnter = origem.TestarEnter;
    destino->cUsuarioSupervisor = origem.UsuarioSupervisor;
    // A deleted user is converted like any other and keeps the mark, so the caller has to decide
    // whether to leave it out.
    destino->ucExcluido = origem.Excluido;
    CopiaCampo(destino->szApelido, origem.Apelido);
    CopiaCampo(destino->szNome, origem.Nome);
    // GravaSenha gets the whole record and not just a field, so the password does not belong in
    // the CopiaCampo block above.
    GravaSenha(destino, VeCampo(origem.Senha));
}

void DadosToReg(const CCFDFDadosCliente& dados, REG_CF_CLIENTE* destino) {
    const auto& origem = dados.GetDados();
    *destino = {};
    destino->ulPonteiroTalvoCliente = origem.PonteiroCliente;
    destino->ulPonteiroTalvoTabPrecoProduto = origem.PonteiroTabPrecoProduto;
    destino->ulPonteiroTalvoTabPrecoServico = origem.PonteiroTabPrecoServico;
    destino->ulPonteiroTalvoMunicipio = origem.PonteiroMunicipio;
    destino->ulPonteiroTalvoFormaPagamento = origem.PonteiroFormaPagamento;
    destino->ulPonteiroTalvoCondicaoPagamento = origem.PonteiroCondicaoPagamento;
    destino->ulNumero = origem.Numero;
    destino->ulCodigoMunicipioIBGE = origem.CodigoMunicipioIBGE;
    destino->cVendaBloqueada = origem.VendaBloqueada;
    destino->cTipoPessoa = origem.TipoPessoa;
    destino->cBrasil = origem.Brasil;
    destino->cSemNumero = origem.SemNumero;
    CopiaEmUmaLinha(destino->szCnpjCpf, origem.CnpjCpf);
    CopiaEmUmaLinha(destino->szCodigo, origem.CodigoProprio);
    CopiaEmUmaLinha(destino->szNome, origem.Nome);
    CopiaEmUmaLinha(destino->szEndereco, origem.Endereco);
    CopiaEmUmaLinha(destino->szBairro, origem.Bairro);
    CopiaEmUmaLinha(destino->szComplemento, origem.Complemento);
    CopiaEmUmaLinha(destino->szNomeCidade, origem.NomeCidade);
    CopiaEmUmaLinha(destino->szSiglaEstado, origem.SiglaEstado);
    CopiaEmUmaLinha(destino->szInscricaoEstadual, origem.InscricaoEstadual);
    CopiaEmUmaLinha(destino->szInscricaoSuframa, origem.InscricaoSuframa);
    CopiaEmUmaLinha(destino->szCEP, origem.CEP);
    CopiaEmUmaLinha(destino->szInscricaoMunicipal, origem.InscricaoMunicipal);
    CopiaEmUmaLinha(destino->szCEI, origem.CEI);
    CopiaEmUmaLinha(destino->szInscricaoEstadualSub, origem.InscricaoEstadualSub);
    CopiaEmUmaLinha(destino->szFone1, origem.Fone1);
    CopiaEmUmaLinha(destino->szFax, origem.Fax);
    CopiaEmUmaLinha(destino->szEmail, origem.Email);

    // The ERP's sign becomes the kind.
    const bool positivo = origem.DescontoSugerido > 0;
    // The stored value is never negative: 500 stays 500 and -500 becomes 500. The bound matters
    // for INT64_MIN alone, whose negation does not fit in 64 bits; it is raised to -INT64_MAX
    // first and stored as INT64_MAX.
    destino->vDescontoSugerido = positivo ? origem.DescontoSugerido : -std::max(origem.DescontoSugerido, -INT64_MAX);
    // Zero is not positive, so it is stored as Percentual with the value 0. Readers need both
    // fields, as the value has lost its sign.
    destino->cTipoDescontoSugerido = positivo ? TipoDescontoSugerido::Valor : TipoDescontoSugerido::Percentual;
}
