// The cached reads of the registers that come from the ERP.

#include "base/Codigos.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosCondicaoPagto.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cadastro/CFDadosVendedor.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/empresa/CFDadosUsuario.h"
#include "data/records/empresa/CFDadosUsuarioPermissao.h"
#include "data/records/produto/CFDadosTabelaPreco.h"
#include "data/records/produto/CFDadosTabelaPrecoValor.h"

HRESULT CCFBufferDados::LeBufferUsuarioPermissao(uint32_t usuario, CCFDadosUsuarioPermissao* dados) {
    return LeBuffer(usuario, 0, dados, [&] { return LePermissaoUsuario(usuario, dados); });
}

HRESULT CCFBufferDados::LeBufferUsuario(uint32_t usuario, CCFDadosUsuario* dados) {
    return LeBuffer(usuario, 0, dados, [&] { return LeUsuario(usuario, dados); });
}

HRESULT CCFBufferDados::LeBufferCliente(uint32_t ponteiro, CCFDadosCliente* dados) {
    return LeBuffer(ponteiro, 0, dados, [&] { return LeCliente(ponteiro, dados); });
}

HRESULT CCFBufferDados::LeBufferVendedor(uint32_t ponteiro, CCFDadosVendedor* dados) {
    return LeBuffer(ponteiro, 0, dados, [&] { return LeVendedor(ponteiro, dados); });
}

HRESULT CCFBufferDados::LeBufferFilial(uint32_t ponteiro, CCFDadosFilial* dados) {
    return LeBuffer(ponteiro, 0, dados, [&] { return LeFilial(ponteiro, dados); });
}

HRESULT CCFBufferDados::LeBufferFormaPagto(uint32_t ponteiro, CCFDadosFormaPagto* dados) {
    return LeBuffer(ponteiro, 0, dados, [&] { return LeFormaPagto(ponteiro, dados); });
}

HRESULT CCFBufferDados::LeBufferCondicaoPagto(uint32_t ponteiro, CCFDadosCondicaoPagto* dados, uint8_t tipoLeitura) {
    return LeBuffer(ponteiro, tipoLeitura, dados, [&] { return LeCondicaoPagto(ponteiro, dados, tipoLeitura); });
}

HRESULT CCFBufferDados::LeBufferEmissorECF(uint32_t ponteiro, CCFDadosEmissorECF* dados, uint8_t tipoLeitura) {
    return LeBuffer(ponteiro, tipoLeitura, dados, [&] { return LeEmissorECF(ponteiro, dados, tipoLeitura); });
}

HRESULT CCFBufferDados::LeBufferTabelaPreco(uint32_t ponteiro, CCFDadosTabelaPreco* dados, uint8_t tipoLeitura) {
    return LeBuffer(ponteiro, tipoLeitura, dados, [&] { return LeTabelaPreco(ponteiro, dados, tipoLeitura); });
}

HRESULT CCFBufferDados::LeBufferPrecoUnitario(uint32_t chaveProduto, CCFDadosTabelaPrecoValor* dados, uint32_t filial,
                                              uint32_t tabelaPreco) {
    return LeBuffer(chaveProduto, uint64_t{filial} << 32 | tabelaPreco, dados,
                    [&] { return GetPrecoUnitarioVenda(filial, chaveProduto, tabelaPreco, dados); });
}

namespace {

// The import stores the number as digits alone, a till may punctuate it: the count of digits tells a CPF (11) from a
// CNPJ (14). Anything else is judged by its punctuated CPF's length.
uint8_t TipoPessoaDoDocumento(std::string_view documento) {
    constexpr size_t kDigitosCPF = 11, kDigitosCNPJ = 14;
    constexpr size_t kTamanhoCPF = std::string_view("000.000.000-00").size();
    const size_t digitos = MantemDigitos(documento).size();
    if (digitos == kDigitosCPF || digitos == kDigitosCNPJ)
        return digitos == kDigitosCPF ? TipoPessoa::Fisica : TipoPessoa::Juridica;
    return documento.size() == kTamanhoCPF ? TipoPessoa::Fisica : TipoPessoa::Juridica;
}

}  // namespace

HRESULT CCFBufferDados::GetDadosClienteFromCupomFiscal(const CCFDadosCupom& cupom, CCFDadosCupomDadosCliente* dados) {
    dados->Limpar();
    if (cupom.GetPonteiroCliente() == 0) {
        if (cupom.GetQuantidadeCliente() != 0)
            *dados = cupom.GetRefCliente(0);
        return S_OK;
    }

    CCFDadosCliente cliente;
    CF_RETORNA_SE_FALHA(LeBufferCliente(cupom.GetPonteiroCliente(), &cliente));
    dados->SetCpfCnpj(cliente.GetCnpjCpf());
    dados->SetTipoPessoa(TipoPessoaDoDocumento(cliente.GetCnpjCpf()));
    dados->SetNomeCliente(cliente.GetNome());
    dados->SetEnderecoCliente(cliente.GetEndereco());
    dados->SetNumero(cliente.GetNumero());
    dados->SetComplementoCliente(cliente.GetComplemento());
    dados->SetBairroCliente(cliente.GetBairro());
    dados->SetMunicipioCliente(cliente.GetNomeCidade());
    dados->SetUF(cliente.GetSiglaEstado());
    dados->SetExterior(cliente.GetBrasil() == 0);
    return S_OK;
}
