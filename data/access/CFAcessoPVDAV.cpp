// The pre-sale and DAV service, which only the server has.

#include "data/access/CFAcesso.h"
#include "data/access/CFOperacao.h"
#include "data/access/MsgAcessoDocumentos.h"
#include "data/services/pvdav/IZQCF_PVDAV.h"

using S = CServidorPVDAV;

HRESULT CCFAcesso::BuscaPonteirosPVDAV(const _REG_CF_FILTRO_PVDAVPS& filtro,
                                       CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS>* lista) {
    return Operacao().SoRemota(Msg::BuscaPonteirosPVDAVSoNoServidor).Chama<&S::BuscaPonteiros>(filtro, lista);
}

HRESULT CCFAcesso::LePonteirosPVDAV(std::span<const uint64_t> chaves, CCFArray<CCFDadosPVDAV>* lista,
                                    uint16_t tipoLeitura) {
    return Operacao().SoRemota(Msg::LePonteirosPVDAVSoNoServidor).Chama<&S::LePonteiros>(chaves, lista, tipoLeitura);
}

HRESULT CCFAcesso::BuscaPVDAV(const _REG_CF_FILTRO_PVDAVPS& filtro, CCFArray<CCFDadosPVDAV>* lista,
                              uint16_t tipoLeitura) {
    return Operacao()
        .SoRemota(Msg::BuscaPVDAVSoNoServidor)
        .Chama<&S::BuscaPVDAV>(filtro, Saida(lista, ModoSaida::Acrescenta), tipoLeitura);
}

HRESULT CCFAcesso::GravaPVDAV(uint64_t chaveEntrada, const CCFDadosPVDAV* dados, uint64_t* chaveSaida,
                              uint32_t* retorno) {
    return Operacao().SoRemota(Msg::GravaPVDAVSoNoServidor).Chama<&S::Grava>(chaveEntrada, dados, chaveSaida, retorno);
}

HRESULT CCFAcesso::RelacionaPVDAVCupom(const CCFDadosPVDAVRelacaoCupom* dados) {
    return Operacao().SoRemota(Msg::RelacionaPVDAVCupomSoNoServidor).Chama<&S::RelacionaCupom>(dados);
}

HRESULT CCFAcesso::AlteraSituacaoPVDAV(uint64_t chave, uint8_t alteracao, uint8_t valor) {
    return Operacao().SoRemota(Msg::AlteraSituacaoPVDAVSoNoServidor).Chama<&S::AlteraSituacao>(chave, alteracao, valor);
}

HRESULT CCFAcesso::AdquirePVDAV(uint64_t chave, CCFDadosPVDAV* dados) {
    return Operacao()
        .SoRemota(Msg::AdquirePVDAVSoNoServidor)
        .Chama<&S::AdquirePVDAV>(chave, Saida(dados, ModoSaida::SemLimpar));
}

HRESULT CCFAcesso::BuscaListaDAVsSubstituidos(uint64_t chave, CCFArray<uint64_t>* numeros) {
    return Operacao()
        .SoRemota(Msg::BuscaDAVsSubstituidosSoNoServidor)
        .Chama<&S::BuscaListaDAVsSubstituidos>(chave, Saida(numeros, ModoSaida::Acrescenta));
}

HRESULT CCFAcesso::BuscaQuantidadesPreBaixadas(const _REG_CF_FILTRO_PVDAVPS& filtro,
                                               CCFArray<CCFDadosPVDAV_QuantPreBaixada>* lista) {
    return Operacao()
        .SoRemota(Msg::BuscaQuantidadesPreBaixadasSoNoServidor)
        .Chama<&S::BuscaQuantidadesPreBaixadas>(filtro, Saida(lista, ModoSaida::Acrescenta));
}
