#include "data/files/records/RegCliente.h"
#include "data/files/records/RegUsuario.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/notafiscal/ConsultaNotaFiscal.h"
#include "erp/link/CFAtualizaDadosTalvo.h"
#include "erp/link/ConversaoConsultas.h"
#include "erp/link/ConversaoPessoas.h"
#include "erp/records/CFDFDadosSaldoEstoque.h"

HRESULT CCFAtualizaDadosTalvo::Consulta(CConexaoTalvo& conexao, CCFDadosErro* erro, const Pergunta& pergunta) {
    CCFDadosErro motivo;
    if (pergunta(conexao, &motivo))
        return S_OK;
    if (erro != nullptr)
        *erro = motivo;
    return motivo.GetHr();
}

HRESULT CCFAtualizaDadosTalvo::Consulta(CCFDadosErro* erro, const Pergunta& pergunta) const {
    CConexaoTalvo conexao;
    return Consulta(conexao, erro, [&](CConexaoTalvo& erp, CCFDadosErro* motivo) {
        return erp.Inicializa(GetDadosInicializa(), motivo) && pergunta(erp, motivo);
    });
}

HRESULT CCFAtualizaDadosTalvo::BuscaListaBaseDados(_REG_CF_LISTA_BASE_DADOSPS* lista, CCFDadosErro* erro) {
    *lista = {};
    CConexaoTalvo semSessao;
    CCFArray<CCFDFDadosEmpresa> empresas;
    CF_RETORNA_SE_FALHA(
        Consulta(semSessao, erro, [&](auto& erp, auto* motivo) { return erp.GetEmpresas(&empresas, motivo); }));
    DadosToReg(empresas, lista);
    return S_OK;
}

HRESULT CCFAtualizaDadosTalvo::FazLogin(std::string_view apelido, std::string_view senha, REG_CF_USUARIO* usuario,
                                        CCFDadosErro* erro) {
    *usuario = {};
    CCFDFDadosUsuario dados;
    dados.SetApelido(apelido);
    dados.SetSenha(senha);
    CF_RETORNA_SE_FALHA(Consulta(erro, [&](auto& erp, auto* motivo) { return erp.FazLogin(&dados, motivo); }));
    DadosToReg(dados, usuario);
    return S_OK;
}

HRESULT CCFAtualizaDadosTalvo::RazaoSocial(const _REG_CF_INICIALIZACAO_INPS& pedido,
                                           _REG_CF_INICIALIZACAO_OUTPS* resposta, CCFDadosErro* erro) {
    *resposta = {};
    CCFDFDadosInicializacaoIn entrada;
    entrada.SetEmpresa(VeCampo(pedido.szEmpresa));
    entrada.SetCodigoModulo(VeCampo(pedido.szCodigoModulo));
    entrada.SetPonteiroUsuario(pedido.ulPonteiroUsuario);
    entrada.SetNumeroSessao(pedido.lNumeroSessao);
    entrada.SetNumeroModulo(pedido.usNumeroModulo);
    CCFDFDadosInicializacaoOut saida;
    CF_RETORNA_SE_FALHA(
        Consulta(erro, [&](auto& erp, auto* motivo) { return erp.GetRazaoSocial(&entrada, &saida, motivo); }));
    DadosToReg(saida, resposta);
    return S_OK;
}

HRESULT CCFAtualizaDadosTalvo::EncerraSessao(CCFDadosErro* erro) {
    return Consulta(erro, &CConexaoTalvo::EncerraSessao);
}

HRESULT CCFAtualizaDadosTalvo::GetListaSaldoEstoque(uint32_t chaveFilial, uint32_t data,
                                                    CCFArray<CCFDFDadosSaldoEstoque>* lista, CConexaoTalvo* conexao,
                                                    CCFDadosErro* erro) {
    lista->RemoveAll();
    const auto pergunta = [&](auto& erp, auto* motivo) {
        return erp.GetListaSaldoEstoque(chaveFilial, data, lista, motivo);
    };
    return conexao != nullptr ? Consulta(*conexao, erro, pergunta) : Consulta(erro, pergunta);
}

HRESULT CCFAtualizaDadosTalvo::GetListaSaldoLoteEstoque(const REG_DFCF_FILTRO_SALDO_ESTOQUE_V08& filtro,
                                                        CCFArray<CCFDFDadosSaldoEstoque>* lista, CCFDadosErro* erro) {
    lista->RemoveAll();
    return Consulta(erro,
                    [&](auto& erp, auto* motivo) { return erp.GetListaSaldoLoteEstoque(&filtro, lista, motivo); });
}

HRESULT CCFAtualizaDadosTalvo::BuscaListaNotaFiscal(const REG_DFCF_FILTRO_FT_NOTA_FISCAL_V09* filtro,
                                                    _REG_CF_LISTA_NOTA_FISCALPS* lista, CCFDadosErro* erro) {
    *lista = {};
    CCFArray<CCFDFDadosNotaFiscal> notas;
    CF_RETORNA_SE_FALHA(
        Consulta(erro, [&](auto& erp, auto* motivo) { return erp.GetListaNotasFiscais(filtro, &notas, motivo); }));
    try {
        const auto destinos = AlocaLista(*lista, &_REG_CF_LISTA_NOTA_FISCALPS::pLista, notas.size());
        // Counts only whole invoices, should memory run out on the way.
        for (lista->ulQuantidade = 0; lista->ulQuantidade < destinos.size(); ++lista->ulQuantidade) {
            CCFDono<_REG_CF_NOTA_FISCALPS> nota;
            DadosToReg(notas[lista->ulQuantidade], &nota);
            nota.Entrega(&destinos[lista->ulQuantidade]);
        }
    } catch (const std::bad_alloc&) {
        return filtro->IgnorarErros ? S_OK : E_OUTOFMEMORY;
    }
    return S_OK;
}

HRESULT CCFAtualizaDadosTalvo::GetFornecedor(uint32_t chaveFornecedor, REG_CF_CLIENTE* fornecedor, CCFDadosErro* erro) {
    *fornecedor = {};
    CCFDFDadosCliente dados;
    CF_RETORNA_SE_FALHA(
        Consulta(erro, [&](auto& erp, auto* motivo) { return erp.GetCliente(chaveFornecedor, &dados, motivo); }));
    DadosToReg(dados, fornecedor);
    return S_OK;
}

HRESULT CCFAtualizaDadosTalvo::GetLogoFilial(uint32_t chaveFilial, _REG_CF_LISTA_BYTESPS* logo, CCFDadosErro* erro) {
    *logo = {};
    CCFArray<uint8_t> bytes;
    CF_RETORNA_SE_FALHA(
        Consulta(erro, [&](auto& erp, auto* motivo) { return erp.GetLogoFilial(chaveFilial, &bytes, motivo); }));
    CopiarListaPara(*logo, &_REG_CF_LISTA_BYTESPS::pBytes, bytes);
    return S_OK;
}

HRESULT CCFAtualizaDadosTalvo::ImprimeNFCe(uint32_t chaveNotaFiscal, CCFDadosErro* erro) {
    return Consulta(erro, [&](auto& erp, auto* motivo) { return erp.ImprimeNFCe(chaveNotaFiscal, motivo); });
}

HRESULT CCFAtualizaDadosTalvo::GetDadosAtoCotepe(uint32_t chaveFilial, _REG_CF_DADOS_ATO_COTEPEPS* dados,
                                                 CCFDadosErro* erro) {
    *dados = {};
    CCFDFDadosAtoCotepe recebidos;
    const HRESULT hr =
        Consulta(erro, [&](auto& erp, auto* motivo) { return erp.GetDadosAtoCotepe(chaveFilial, &recebidos, motivo); });
    if (hr == S_OK)
        DadosToReg(recebidos, dados);
    return hr;
}
