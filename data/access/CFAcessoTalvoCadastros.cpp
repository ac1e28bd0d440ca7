// The registers that come from the ERP: the company, people, prices, payments, printers and equipment.

#include "data/access/CFAcesso.h"
#include "data/access/CFOperacao.h"
#include "data/access/MsgAcessoTalvo.h"
#include "data/services/talvo/IZQCF_ConexaoTalvo.h"

using S = CServidorConexaoTalvo;

HRESULT CCFAcesso::LeEmpresa(CCFDadosEmpresa* dados) {
    return Operacao().Chama<&S::LeEmpresa>(dados);
}

HRESULT CCFAcesso::ExisteFilial(std::string_view codigo, CCFDadosFilial* dados) {
    return Operacao().Chama<&S::ExisteFilial>(codigo, dados);
}

HRESULT CCFAcesso::LeFilial(uint32_t filial, CCFDadosFilial* dados) {
    return Operacao().Chama<&S::LeFilial>(filial, dados);
}

HRESULT CCFAcesso::BuscaFiliais(const _REG_CF_FILTRO_FILIALPS& filtro, CCFArray<CCFDadosFilial>* lista) {
    return Operacao().Chama<&S::BuscaFiliais>(filtro, lista);
}

HRESULT CCFAcesso::LeUsuario(uint32_t usuario, CCFDadosUsuario* dados) {
    return Operacao().Chama<&S::LeUsuario>(usuario, dados);
}

HRESULT CCFAcesso::BuscaUsuarios(const _REG_CF_FILTRO_USUARIOPS& filtro, CCFArray<CCFDadosUsuario>* lista) {
    return Operacao().Chama<&S::BuscaUsuario>(filtro, lista);
}

HRESULT CCFAcesso::GravaPermissaoUsuario(uint32_t usuario, const CCFDadosUsuarioPermissao* dados) {
    return Operacao().SoRemota(Msg::GravaPermissaoUsuarioSoNoServidor).Chama<&S::GravaPermissaoUsuario>(usuario, dados);
}

HRESULT CCFAcesso::LePermissaoUsuario(uint32_t usuario, CCFDadosUsuarioPermissao* dados) {
    return Operacao().Chama<&S::LePermissaoUsuario>(usuario, dados);
}

HRESULT CCFAcesso::ExisteVendedor(std::string_view codigo, CCFDadosVendedor* dados) {
    return Operacao().Chama<&S::ExisteVendedor>(codigo, dados);
}

HRESULT CCFAcesso::LeVendedor(uint32_t ponteiro, CCFDadosVendedor* dados) {
    return Operacao().Chama<&S::LeVendedor>(ponteiro, dados);
}

HRESULT CCFAcesso::BuscaVendedores(const _REG_CF_FILTRO_VENDEDORPS& filtro, CCFArray<CCFDadosVendedor>* lista) {
    return Operacao().Chama<&S::BuscaVendedores>(filtro, lista);
}

HRESULT CCFAcesso::ExisteCliente(std::string_view codigo, CCFDadosCliente* dados) {
    return Operacao().Chama<&S::ExisteCliente>(codigo, dados);
}

HRESULT CCFAcesso::LeCliente(uint32_t ponteiro, CCFDadosCliente* dados) {
    return Operacao().Chama<&S::LeCliente>(ponteiro, dados);
}

HRESULT CCFAcesso::BuscaClientes(const _REG_CF_FILTRO_CLIENTEPS& filtro, CCFArray<CCFDadosCliente>* lista) {
    return Operacao().Chama<&S::BuscaClientes>(filtro, lista);
}

HRESULT CCFAcesso::ExisteTabelaPreco(uint8_t tipo, std::string_view codigo, CCFDadosTabelaPreco* dados,
                                     uint8_t tipoLeitura) {
    return Operacao().Chama<&S::ExisteTabelaPreco>(tipo, codigo, dados, tipoLeitura);
}

HRESULT CCFAcesso::LeTabelaPreco(uint32_t ponteiro, CCFDadosTabelaPreco* dados, uint8_t tipoLeitura) {
    return Operacao().Chama<&S::LeTabelaPreco>(ponteiro, dados, tipoLeitura);
}

HRESULT CCFAcesso::BuscaTabelasPreco(const _REG_CF_FILTRO_TABELA_PRECOPS& filtro, CCFArray<CCFDadosTabelaPreco>* lista,
                                     uint8_t tipoLeitura) {
    return Operacao().Chama<&S::BuscaTabelasPreco>(filtro, lista, tipoLeitura);
}

HRESULT CCFAcesso::GetPrecoUnitarioVenda(uint32_t filial, uint32_t chaveProduto, uint32_t tabelaPreco,
                                         CCFDadosTabelaPrecoValor* dados) {
    return Operacao().Chama<&S::GetPrecoUnitarioVenda>(filial, chaveProduto, tabelaPreco, dados);
}

HRESULT CCFAcesso::ExisteFormaPagto(std::string_view codigo, CCFDadosFormaPagto* dados) {
    return Operacao().Chama<&S::ExisteFormaPagto>(codigo, dados);
}

HRESULT CCFAcesso::LeFormaPagto(uint32_t ponteiro, CCFDadosFormaPagto* dados) {
    return Operacao().Chama<&S::LeFormaPagto>(ponteiro, dados);
}

HRESULT CCFAcesso::BuscaFormasPagto(const _REG_CF_FILTRO_FORMA_PAGAMENTOPS& filtro,
                                    CCFArray<CCFDadosFormaPagto>* lista) {
    return Operacao().Chama<&S::BuscaFormasPagto>(filtro, lista);
}

HRESULT CCFAcesso::ExisteCondicaoPagto(std::string_view codigo, CCFDadosCondicaoPagto* dados, uint8_t tipoLeitura) {
    return Operacao().Chama<&S::ExisteCondicaoPagto>(codigo, dados, tipoLeitura);
}

HRESULT CCFAcesso::LeCondicaoPagto(uint32_t ponteiro, CCFDadosCondicaoPagto* dados, uint8_t tipoLeitura) {
    return Operacao().Chama<&S::LeCondicaoPagto>(ponteiro, dados, tipoLeitura);
}

HRESULT CCFAcesso::BuscaCondicaoPagto(const _REG_CF_FILTRO_CONDICAO_PAGAMENTOPS& filtro,
                                      CCFArray<CCFDadosCondicaoPagto>* lista, uint8_t tipoLeitura) {
    return Operacao().Chama<&S::BuscaCondicaoPagto>(filtro, lista, tipoLeitura);
}

HRESULT CCFAcesso::LeEmissorECF(uint32_t ponteiro, CCFDadosEmissorECF* dados, uint8_t tipoLeitura) {
    return Operacao().Chama<&S::LeEmissorECF>(ponteiro, dados, tipoLeitura);
}

HRESULT CCFAcesso::LeEmissorECFFromSerial(std::string_view numeroSerial, CCFDadosEmissorECF* dados,
                                          uint8_t tipoLeitura) {
    return Operacao().Chama<&S::LeEmissorECFFromSerial>(numeroSerial, dados, tipoLeitura);
}

HRESULT CCFAcesso::BuscaPonteirosEmissorECF(const _REG_CF_FILTRO_EMISSOR_ECFPS& filtro,
                                            CCFDono<_REG_CF_PONTEIROSPS>* lista) {
    return Operacao().ComCodigoServidor(CodigoServidor::PVDAV).Chama<&S::BuscaPonteirosEmissorECF>(filtro, lista);
}

HRESULT CCFAcesso::LePonteirosEmissorECF(std::span<const uint32_t> ponteiros, CCFArray<CCFDadosEmissorECF>* lista,
                                         uint8_t tipoLeitura) {
    return Operacao().Chama<&S::LePonteirosEmissorECF>(ponteiros, lista, tipoLeitura);
}

HRESULT CCFAcesso::BuscaEmissorECF(const _REG_CF_FILTRO_EMISSOR_ECFPS& filtro, CCFArray<CCFDadosEmissorECF>* lista,
                                   uint8_t tipoLeitura) {
    return Operacao().Chama<&S::BuscaEmissorECF>(filtro, lista, tipoLeitura);
}

HRESULT CCFAcesso::AtualizaEmissorECF(const _REG_CF_INFO_EMISSOR_ECFPS* registro, CCFDadosEmissorECF* dados) {
    return Operacao().Chama<&S::AtualizaEmissorECF>(registro, Saida(dados, ModoSaida::SemLimpar | ModoSaida::NaFalha));
}

HRESULT CCFAcesso::LeEquipamento(uint32_t ponteiro, CCFDadosEquipamento* dados) {
    return Operacao().SoRemota(Msg::LeEquipamentoSoNoServidor).Chama<&S::LeEquipamento>(ponteiro, dados);
}

HRESULT CCFAcesso::ExisteEquipamento(std::string_view codigo, CCFDadosEquipamento* dados) {
    return Operacao().SoRemota(Msg::ExisteEquipamentoSoNoServidor).Chama<&S::ExisteEquipamento>(codigo, dados);
}

HRESULT CCFAcesso::BuscaEquipamentos(const _REG_CF_FILTRO_EQUIPAMENTOPS& filtro, CCFArray<CCFDadosEquipamento>* lista) {
    return Operacao().SoRemota(Msg::BuscaEquipamentosSoNoServidor).Chama<&S::BuscaEquipamentos>(filtro, lista);
}

HRESULT CCFAcesso::LeMarcaModelo(uint32_t ponteiro, CCFDadosMarcaModelo* dados) {
    return Operacao().SoRemota(Msg::LeMarcaModeloSoNoServidor).Chama<&S::LeMarcaModelo>(ponteiro, dados);
}

HRESULT CCFAcesso::ExisteMarcaModelo(uint8_t tipo, std::string_view codigo, CCFDadosMarcaModelo* dados) {
    return Operacao().SoRemota(Msg::ExisteMarcaModeloSoNoServidor).Chama<&S::ExisteMarcaModelo>(tipo, codigo, dados);
}

HRESULT CCFAcesso::BuscaMarcaModelo(const _REG_CF_FILTRO_MARCA_MODELOPS& filtro, CCFArray<CCFDadosMarcaModelo>* lista) {
    return Operacao().SoRemota(Msg::BuscaMarcaModeloSoNoServidor).Chama<&S::BuscaMarcaModelo>(filtro, lista);
}
