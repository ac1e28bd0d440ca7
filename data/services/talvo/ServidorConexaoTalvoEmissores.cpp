// The register of fiscal printers.

#include <set>

#include "data/records/mestre/FlagCadastro.h"
#include "data/files/MsgArquivos.h"
#include "data/services/talvo/Consulta.h"
#include "data/services/talvo/ServidorConexaoTalvo.h"

namespace {

using Emissores = Consulta<&CCFArqBufferECF::emissores>;

HRESULT LeEmissorECFAliquota(CCFArqBufferECF& tabela, const REG_CF_EMISSOR_ECF& reg, _REG_CF_EMISSOR_ECFPS* emissor) {
    return LeFilhos(tabela.aliquotas, reg.ulPonteiroAliquotas, reg.ulQuantAliquotas, emissor,
                    &_REG_CF_EMISSOR_ECFPS::pAliquota);
}

// A printer that was deleted and registered again has two records, and the dead one comes first.
HRESULT LeRegEmissorECFFromSerial(CCFArqBufferECF& tabela, std::string_view numeroSerial, uint32_t& posicao,
                                  REG_CF_EMISSOR_ECF& emissor) {
    numeroSerial = numeroSerial.substr(0, sizeof emissor.szNumeroSerial);
    posicao = 0;
    emissor = {};
    return tabela.emissores.Percorre([&](uint32_t atual, const REG_CF_EMISSOR_ECF& reg) {
        if (!IgualSemCaixa(VeCampo(reg.szNumeroSerial), numeroSerial) || (reg.ucExcluido && posicao != 0))
            return S_OK;
        posicao = atual;
        emissor = reg;
        return reg.ucExcluido ? S_OK : kInterrompe;
    });
}

bool VerificaFiltroEmissorECF(uint32_t posicao, const REG_CF_EMISSOR_ECF& emissor,
                              const _REG_CF_FILTRO_EMISSOR_ECFPS& filtro) {
    return !emissor.ucExcluido && Atende(filtro.ulPonteiroECF, posicao) &&
           Atende(filtro.ulPonteiroTalvoECF, emissor.ulPonteiroTalvoECF) &&
           Atende(filtro.ulPonteiroFilial, emissor.ulPonteiroFilial) &&
           AtendeCodigo(filtro.szNumeroSerial, emissor.szNumeroSerial) &&
           AtendeCodigo(filtro.szCodigo, emissor.szCodigo);
}

// The branches of the session's user. One who has no record has none; any other failure must not pass for that.
HRESULT AtualizaListaFiliais(CServidorConexaoTalvo& servidor, std::set<uint32_t>& filiais) {
    REG_CF_USUARIO usuario;
    if (Consulta<&CCFArqBufferUsuario::usuarios>(servidor).LeReg(servidor.GetUsuario(), usuario) ==
        Falha(Msg::FimDeArquivo))
        return S_OK;
    CCFDono<_REG_CF_LISTA_FILIALPS> lista;
    CF_RETORNA_SE_FALHA(servidor.BuscaFiliais({}, &lista));
    for (const _REG_CF_FILIALPS& filial : LeLista(lista, &_REG_CF_LISTA_FILIALPS::pLista))
        filiais.insert(filial.ulPonteiroFilial);
    return S_OK;
}

}  // namespace

HRESULT CServidorConexaoTalvo::LeEmissorECF(uint32_t ponteiro, _REG_CF_EMISSOR_ECFPS* emissor, uint8_t tipoLeitura) {
    return Emissores(*this).Le(ponteiro, emissor, SePedidos(tipoLeitura, LeEmissorECFAliquota));
}

HRESULT CServidorConexaoTalvo::LeEmissorECFFromSerial(std::string_view numeroSerial, _REG_CF_EMISSOR_ECFPS* emissor,
                                                      uint8_t tipoLeitura) {
    *emissor = {};
    Emissores tabela(*this);
    CF_RETORNA_SE_FALHA(tabela.Abrir(ModoArquivo::Leitura));
    uint32_t posicao = 0;
    REG_CF_EMISSOR_ECF reg;
    CF_RETORNA_SE_FALHA(LeRegEmissorECFFromSerial(tabela, numeroSerial, posicao, reg));
    return tabela.Converte(posicao, reg, emissor, SePedidos(tipoLeitura, LeEmissorECFAliquota));
}

HRESULT CServidorConexaoTalvo::BuscaPonteirosEmissorECF(const _REG_CF_FILTRO_EMISSOR_ECFPS& filtro,
                                                        _REG_CF_PONTEIROSPS* lista) {
    *lista = {};
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    const bool todasAsFiliais = filtro.cFiler[0] != 0;
    std::set<uint32_t> filiais;
    if (!todasAsFiliais)
        CF_RETORNA_SE_FALHA(AtualizaListaFiliais(*this, filiais));
    return Emissores(*this).BuscaPonteiros(lista, [&](uint32_t posicao, const REG_CF_EMISSOR_ECF& emissor) {
        return (todasAsFiliais || filiais.contains(emissor.ulPonteiroFilial)) &&
               VerificaFiltroEmissorECF(posicao, emissor, filtro);
    });
}

HRESULT CServidorConexaoTalvo::LePonteirosEmissorECF(std::span<const uint32_t> ponteiros,
                                                     std::span<_REG_CF_EMISSOR_ECFPS> emissores, uint8_t tipoLeitura) {
    std::ranges::fill(emissores, _REG_CF_EMISSOR_ECFPS{});
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    if (emissores.size() != ponteiros.size())
        return E_INVALIDARG;
    Emissores tabela(*this);
    for (size_t i = 0; i < ponteiros.size(); ++i)
        CF_RETORNA_SE_FALHA(tabela.Le(ponteiros[i], &emissores[i], SePedidos(tipoLeitura, LeEmissorECFAliquota)));
    return S_OK;
}

HRESULT CServidorConexaoTalvo::BuscaEmissorECF(const _REG_CF_FILTRO_EMISSOR_ECFPS& filtro,
                                               _REG_CF_LISTA_EMISSOR_ECFPS* lista, uint8_t tipoLeitura) {
    *lista = {};
    CCFDono<_REG_CF_PONTEIROSPS> achados;
    CF_RETORNA_SE_FALHA(BuscaPonteirosEmissorECF(filtro, &achados));
    const std::span ponteiros = LeLista(achados, &_REG_CF_PONTEIROSPS::pLista);
    return LePonteirosEmissorECF(ponteiros, AlocaLista(*lista, &_REG_CF_LISTA_EMISSOR_ECFPS::pLista, ponteiros.size()),
                                 tipoLeitura);
}

HRESULT CServidorConexaoTalvo::AtualizaEmissorECF(const _REG_CF_INFO_EMISSOR_ECFPS& info,
                                                  _REG_CF_EMISSOR_ECFPS* emissor) {
    *emissor = {};
    CCFArqBufferECF tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaGravar(tabela, CF_MARCA_EMISSOR_ECF, "CServidorConexaoTalvo::AtualizaEmissorECF"));
    uint32_t posicao = 0;
    REG_CF_EMISSOR_ECF reg;
    CF_RETORNA_SE_FALHA(LeRegEmissorECFFromSerial(tabela, VeCampo(info.szNumeroSerial), posicao, reg));
    // A record without an ERP key would make every later import of the printers fail.
    if (posicao == 0)
        return E_INVALIDARG;

    const REG_CF_EMISSOR_ECF lido = reg;
    CopiaCampo(reg.szMarca, info.szMarca);
    CopiaCampo(reg.szModelo, info.szModelo);
    CopiaCampo(reg.szVersaoSB, info.szVersaoSB);
    CopiaCampo(reg.szTipo, info.szTipo);
    reg.ucMFAdicional = info.ucMFAdicional;
    reg.ulDataSB = info.ulDataSB;
    reg.ulHoraSB = info.ulHoraSB;
    reg.usNroCaixa = info.usNroCaixa;
    // The printer's own figures, changed in place: a record changed outside the system keeps its broken seal.
    CF_RETORNA_SE_FALHA(tabela.emissores.RegravaAlterado(posicao, lido, reg));
    // Terminals copy their replica from the compressed copies, which the import made before the printer told its
    // identity; without a fresh one a till would sell, and write its Z-reduction file, with the printer as the ERP
    // knew it. They are made as the step ends, of the printers as it leaves them.
    PublicaCopiasAposOperacao(FlagCadastro::EmissoresECF);
    CF_RETORNA_SE_FALHA(tabela.Conclui());
    RegToPs(posicao, reg, emissor);
    return S_OK;
}
