// Sellers and customers.

#include "base/text/LimpezaTexto.h"
#include "data/services/talvo/Consulta.h"
#include "data/services/talvo/ServidorConexaoTalvo.h"

namespace {

using Vendedores = Consulta<&CCFArqBufferVendedor::vendedores>;
using Clientes = Consulta<&CCFArqBufferCliente::clientes>;

// Decides whether a seller meets the filter. A seller whose branch is 0 is tied to none and passes
// for any branch asked: with branch 2 in the filter, sellers of branches 0 and 2 pass and one of
// branch 3 does not.
bool VerificaFiltroVendedor(uint32_t posicao, const REG_CF_VENDEDOR& vendedor,
                            const _REG_CF_FILTRO_VENDEDORPS& filtro) {
    return !vendedor.ucExcluido && Atende(filtro.ulPonteiroVendedor, posicao) &&
           Atende(filtro.ulPonteiroTalvoVendedor, vendedor.ulPonteiroTalvoVendedor) &&
           (vendedor.ulPonteiroFilial == 0 || Atende(filtro.ulPonteiroFilial, vendedor.ulPonteiroFilial)) &&
           AtendeCodigo(filtro.szCodigo, vendedor.szCodigo);
}

// The positions must both agree, but code and document are alternatives: matching either is
// enough.
bool VerificaFiltroCliente(uint32_t posicao, const REG_CF_CLIENTE& cliente, const _REG_CF_FILTRO_CLIENTEPS& filtro) {
    if (cliente.ucExcluido || !Atende(filtro.ulPonteiroCliente, posicao) ||
        !Atende(filtro.ulPonteiroTalvoCliente, cliente.ulPonteiroTalvoCliente))
        return false;
    const std::string_view codigo = VeCampo(filtro.szCodigo);
    const std::string_view documento = VeCampo(filtro.szCnpjCpf);
    // With neither given there is nothing more to compare, and without this exit the test below
    // would refuse every customer.
    if (codigo.empty() && documento.empty())
        return true;
    // Only the stored document is reduced to digits. A stored 12.345-6 matches a filter of 123456,
    // but a filter typed with the punctuation does not.
    return (!codigo.empty() && IgualSemCaixa(codigo, VeCampo(cliente.szCodigo))) ||
           (!documento.empty() && documento == SomenteNumeros(VeCampo(cliente.szCnpjCpf)));
}

}  // namespace

HRESULT CServidorConexaoTalvo::ExisteVendedor(std::string_view codigo, _REG_CF_VENDEDORPS* vendedor) {
    _REG_CF_FILTRO_VENDEDORPS filtro{};
    GravaCampo(filtro.szCodigo, codigo);
    return PrimeiroDe(this, &CServidorConexaoTalvo::BuscaVendedores, filtro, vendedor);
}

HRESULT CServidorConexaoTalvo::LeVendedor(uint32_t ponteiro, _REG_CF_VENDEDORPS* vendedor) {
    return Vendedores(*this).Le(ponteiro, vendedor);
}

HRESULT CServidorConexaoTalvo::BuscaVendedores(const _REG_CF_FILTRO_VENDEDORPS& filtro,
                                               _REG_CF_LISTA_VENDEDORPS* lista) {
    CF_RETORNA_SE_FALHA(Vendedores(*this).Busca(lista, ComFiltro(VerificaFiltroVendedor, filtro)));
    OrdenaPor(lista, &_REG_CF_VENDEDORPS::szNome);
    return S_OK;
}

// The caller may pass a code or a document, so the same text fills both fields and the filter
// accepts a match on either. If several customers match, the first by name is returned.
HRESULT CServidorConexaoTalvo::ExisteCliente(std::string_view codigo, _REG_CF_CLIENTEPS* cliente) {
    _REG_CF_FILTRO_CLIENTEPS filtro{};
    GravaCampo(filtro.szCodigo, codigo);
    GravaCampo(filtro.szCnpjCpf, codigo);
    return PrimeiroDe(this, &CServidorConexaoTalvo::BuscaClientes, filtro, cliente);
}

HRESULT CServidorConexaoTalvo::LeCliente(uint32_t ponteiro, _REG_CF_CLIENTEPS* cliente) {
    return Clientes(*this).Le(ponteiro, cliente);
}

HRESULT CServidorConexaoTalvo::BuscaClientes(const _REG_CF_FILTRO_CLIENTEPS& filtro, _REG_CF_LISTA_CLIENTEPS* lista) {
    CF_RETORNA_SE_FALHA(Clientes(*this).Busca(lista, ComFiltro(VerificaFiltroCliente, filtro)));
    OrdenaPor(lista, &_REG_CF_CLIENTEPS::szNome);
    return S_OK;
}

// Translates an ERP customer pointer into the shop's position. Pointer 0 means no customer and
// gives true with position 0. False means that the search failed or found nobody, which includes a
// customer deleted in the shop.
bool CServidorConexaoTalvo::GetPonteiroClienteFromPonteiroTalvo(uint32_t ponteiroTalvo, uint32_t* ponteiro) {
    *ponteiro = 0;
    if (ponteiroTalvo == 0)
        return true;
    CCFDono<_REG_CF_LISTA_CLIENTEPS> lista;
    if (Failed(BuscaClientes({.ulPonteiroTalvoCliente = ponteiroTalvo}, &lista)) || lista.ulQuantidade == 0)
        return false;
    *ponteiro = lista.pLista[0].ulPonteiroCliente;
    return true;
}
