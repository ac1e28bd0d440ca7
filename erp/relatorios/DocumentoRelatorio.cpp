/*
 * Gathers a coupon and the registers it points to into one object that report rows are formatted
 * from. Le fills in only what is both chosen and named by the coupon, and leaves the rest as it
 * was, so Limpa has to come before it when the object is reused for the next coupon.
 */
#include "erp/relatorios/DocumentoRelatorio.h"

#include "data/access/CFBufferDados.h"
#include "erp/relatorios/LeituraCupons.h"

namespace relatorio {

void DocumentoRelatorio::Limpa() {
    cupom.Limpar();
    filial.Limpar();
    ecf.Limpar();
    vendedor.Limpar();
    cliente.Limpar();
    tabelaProduto.Limpar();
    tabelaServico.Limpar();
    condicao.Limpar();
}

HRESULT DocumentoRelatorio::Le(CCFBufferDados& conexoes, const CCFDadosCupom& origem, const GruposDocumento& grupos) {
    // Copied before the reads, so the coupon's own fields are present even if a register fails;
    // registers read before the failure also stay filled.
    cupom = origem;
    const _REG_CF_CUPOMPS& c = origem.GetDados();
    if (grupos.filial && c.ulPonteiroFilial != 0)
        CF_RETORNA_SE_FALHA(conexoes.LeBufferFilial(c.ulPonteiroFilial, &filial));
    if (grupos.ecf && c.ulPonteiroEmissorECF != 0)
        CF_RETORNA_SE_FALHA(conexoes.LeBufferEmissorECF(c.ulPonteiroEmissorECF, &ecf, 255));
    if (grupos.vendedor && c.ulPonteiroVendedor != 0)
        CF_RETORNA_SE_FALHA(conexoes.LeBufferVendedor(c.ulPonteiroVendedor, &vendedor));
    // A position of 0 leads to the customer data typed into the coupon, and the coupon must have
    // been read with that part for it to give anything.
    if (grupos.cliente && c.ulPonteiroCliente != 0)
        CF_RETORNA_SE_FALHA(conexoes.LeBufferCliente(c.ulPonteiroCliente, &cliente));
    else if (grupos.cliente)
        ClienteDosDados(origem, cliente);
    if (grupos.tabelaProduto && c.ulPonteiroTabelaPrecoProduto != 0)
        CF_RETORNA_SE_FALHA(conexoes.LeBufferTabelaPreco(c.ulPonteiroTabelaPrecoProduto, &tabelaProduto, 1));
    if (grupos.tabelaServico && c.ulPonteiroTabelaPrecoServico != 0)
        CF_RETORNA_SE_FALHA(conexoes.LeBufferTabelaPreco(c.ulPonteiroTabelaPrecoServico, &tabelaServico, 1));
    if (grupos.usuario && c.ulPonteiroUsuario != 0)
        CF_RETORNA_SE_FALHA(conexoes.LeBufferUsuario(c.ulPonteiroUsuario, &usuario));
    return S_OK;
}

}  // namespace relatorio
