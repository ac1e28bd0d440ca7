#include "data/access/CFBufferDados.h"
#include "data/files/CFArqIntencao.h"
#include "data/files/Tabelas.h"
#include "data/files/records/RegPsMestre.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/services/ListasGravadas.h"
#include "data/services/mestre/Carimbos.h"
#include "data/services/mestre/PerfilPAF.h"
#include "data/services/mestre/ServidorMestre.h"

namespace {

using Reg = REG_CF_MESTRE;

constexpr Carimbo<Reg> kImportacoes[] = {
    {FlagCadastro::Filiais, &Reg::ulDataAtualizacaoFiliais, &Reg::ulHoraAtualizacaoFiliais},
    {FlagCadastro::Usuarios, &Reg::ulDataAtualizacaoUsuario, &Reg::ulHoraAtualizacaoUsuario},
    {FlagCadastro::Clientes, &Reg::ulDataAtualizacaoClientes, &Reg::ulHoraAtualizacaoClientes},
    {FlagCadastro::Vendedores, &Reg::ulDataAtualizacaoVendedores, &Reg::ulHoraAtualizacaoVendedores},
    {FlagCadastro::FormasPagamento, &Reg::ulDataAtualizacaoFormasPagamento, &Reg::ulHoraAtualizacaoFormasPagamento},
    {FlagCadastro::CondicoesPagamento, &Reg::ulDataAtualizacaoCondicoesPagamento,
     &Reg::ulHoraAtualizacaoCondicoesPagamento},
    {FlagCadastro::Mensagens, &Reg::ulDataAtualizacaoMensagens, &Reg::ulHoraAtualizacaoMensagens},
    {FlagCadastro::TabelasPreco, &Reg::ulDataAtualizacaoTabPrecos, &Reg::ulHoraAtualizacaoTabPrecos},
    {FlagCadastro::UnidadesMedida, &Reg::ulDataAtualizacaoUnidadesMedida, &Reg::ulHoraAtualizacaoUnidadesMedida},
    {FlagCadastro::ProdutosServicos, &Reg::ulDataAtualizacaoProdutosServicos, &Reg::ulHoraAtualizacaoProdutosServicos},
    {FlagCadastro::EstoqueProdutos, &Reg::ulDataAtualizacaoEstoqueProdutos, &Reg::ulHoraAtualizacaoEstoqueProdutos},
    {FlagCadastro::EmissoresECF, &Reg::ulDataAtualizacaoEmissoresECF, &Reg::ulHoraAtualizacaoEmissoresECF},
    {FlagCadastro::Equipamentos, &Reg::ulDataAtualizacaoEquipamentos, &Reg::ulHoraAtualizacaoEquipamentos},
};

template <class Gravado, class Ps>
HRESULT LeUnico(CCFArqRegistros<Gravado>& arquivo, Ps* ps) {
    Gravado reg;
    CF_RETORNA_SE_FALHA(arquivo.LeRegistroZero(reg));
    RegToPs(reg, ps);
    return S_OK;
}

// Over what is stored, so that the reserved bytes keep their values.
template <class Gravado, class Ps>
HRESULT GravaUnico(CCFArqRegistros<Gravado>& arquivo, const Ps& ps) {
    Gravado reg;
    CF_RETORNA_SE_FALHA(arquivo.LeRegistroZero(reg));
    PsToReg(ps, &reg);
    return arquivo.GravaRegistroZero(reg);
}

HRESULT ProcuraFilial(CCFArqBufferMestre& tabela, uint32_t filial, uint32_t& posicao, REG_CF_MESTRE_FILIAL& reg) {
    return tabela.filiais.Procura([&](const auto& lido) { return lido.ulPonteiroFilial == filial; }, posicao, reg);
}

// Whether the branch's stored run holds these limits already. A run that can't be read is taken as different.
bool MesmosLimites(CCFArqBufferMestre& tabela, const _REG_CF_MESTRE_FILIALPS& ps, const REG_CF_MESTRE_FILIAL& reg) {
    const auto novos = LeLista(ps, &_REG_CF_MESTRE_FILIALPS::pListaLimiteDesconto);
    if (novos.empty() || reg.ulPosicaoLimiteDesconto == 0 || reg.usQtdLimiteDesconto != novos.size())
        return false;
    CCFDono<_REG_CF_MESTRE_FILIALPS> gravados;
    if (Failed(LeFilhos(tabela.limitesDesconto, reg.ulPosicaoLimiteDesconto, reg.usQtdLimiteDesconto, &gravados,
                        &_REG_CF_MESTRE_FILIALPS::pListaLimiteDesconto)))
        return false;
    const auto antigos = LeLista(gravados, &_REG_CF_MESTRE_FILIALPS::pListaLimiteDesconto);
    return std::ranges::equal(novos, antigos, [](const auto& a, const auto& b) {
        return a.vLimiteDesconto == b.vLimiteDesconto && a.ulPonteiroUsuario == b.ulPonteiroUsuario &&
               a.ucTipoLimiteDesconto == b.ucTipoLimiteDesconto;
    });
}

// Settings saved again with the same limits keep their run, so that the file grows only when the limits change.
HRESULT GravaLimiteDesconto(CCFArqBufferMestre& tabela, const _REG_CF_MESTRE_FILIALPS& ps, REG_CF_MESTRE_FILIAL& reg) {
    if (MesmosLimites(tabela, ps, reg))
        return S_OK;
    uint32_t primeiro = 0;
    CF_RETORNA_SE_FALHA(GravaFilhos(tabela.limitesDesconto, ps, &_REG_CF_MESTRE_FILIALPS::pListaLimiteDesconto,
                                    primeiro, reg.usQtdLimiteDesconto));
    reg.ulPosicaoLimiteDesconto = primeiro;
    return S_OK;
}

}  // namespace

// A sale reads the settings at every item: of the table, only the files that it cannot open without, which the read
// still requires, and the one that it reads are opened.
HRESULT CServidorMestre::LeMestre(_REG_CF_MESTREPS* mestre) {
    CCFArqBufferMestre tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaLer(tabela, {&tabela.mestre, &tabela.versao}));
    return LeUnico(tabela.mestre, mestre);
}

HRESULT CServidorMestre::GravaMestre(const _REG_CF_MESTREPS& mestre) {
    CCFArqBufferMestre tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaGravar(tabela, CF_MARCA_MESTRE, "CServidorMestre::GravaMestre"));
    CF_RETORNA_SE_FALHA(GravaUnico(tabela.mestre, mestre));
    return tabela.Conclui();
}

HRESULT CServidorMestre::GravaDataAtualizacoes(uint32_t cadastros) {
    CCFArqBufferMestre tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaGravar(tabela, CF_MARCA_MESTRE, "CServidorMestre::GravaDataAtualizacoes"));
    REG_CF_MESTRE reg;
    CF_RETORNA_SE_FALHA(tabela.mestre.LeRegistroZero(reg));
    const CCFDataEx agora = CCFDataEx::Agora();
    Carimba(reg, kImportacoes, cadastros, agora);
    // Not in the table, because this pair is unaligned and nothing may point at it.
    if (cadastros & FlagCadastro::AtualizacaoAutomatica) {
        reg.ulDataUltimaAtualizacaoAutomaticaTalvo = agora.GetData();
        reg.ulHoraUltimaAtualizacaoAutomaticaTalvo = agora.GetHora();
    }
    CF_RETORNA_SE_FALHA(tabela.mestre.GravaRegistroZero(reg));
    return tabela.Conclui();
}

HRESULT CServidorMestre::LeMestreAuxiliar(_REG_CF_MESTRE_AUXILIARPS* auxiliar) {
    CCFArqBufferMestre tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaLer(tabela));
    return LeUnico(tabela.auxiliar, auxiliar);
}

HRESULT CServidorMestre::GravaMestreAuxiliar(const _REG_CF_MESTRE_AUXILIARPS& auxiliar) {
    CCFArqBufferMestre tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaGravar(tabela, CF_MARCA_MESTRE, "CServidorMestre::GravaMestreAuxiliar"));
    CF_RETORNA_SE_FALHA(GravaUnico(tabela.auxiliar, auxiliar));
    return tabela.Conclui();
}

HRESULT CServidorMestre::LeMestreFilial(uint32_t filial, _REG_CF_MESTRE_FILIALPS* mestre, uint16_t tipoLeitura) {
    // A record that a caller uses again must not show an earlier read's branch as "no branch".
    *mestre = {};
    if (filial == 0)
        return S_OK;
    CCFArqBufferMestre tabela(*this, GetBaseLocal());
    // As LeMestre: the files that the table cannot open without, and those read here.
    const bool limites = tipoLeitura & LeituraMestreFilial::LimitesDesconto;
    const auto abre = [&] {
        return limites ? AbreParaLer(tabela, {&tabela.mestre, &tabela.versao, &tabela.filiais, &tabela.limitesDesconto})
                       : AbreParaLer(tabela, {&tabela.mestre, &tabela.versao, &tabela.filiais});
    };
    CF_RETORNA_SE_FALHA(abre());
    uint32_t posicao = 0;
    REG_CF_MESTRE_FILIAL reg;
    CF_RETORNA_SE_FALHA(ProcuraFilial(tabela, filial, posicao, reg));
    CF_RETORNA_SE_FALHA(InicializaConfiguracaoPAF(filial, posicao == 0, reg));
    RegToPs(reg, mestre);
    if (!limites)
        return S_OK;
    return LeFilhos(tabela.limitesDesconto, reg.ulPosicaoLimiteDesconto, reg.usQtdLimiteDesconto, mestre,
                    &_REG_CF_MESTRE_FILIALPS::pListaLimiteDesconto);
}

HRESULT CServidorMestre::InicializaConfiguracaoPAF(uint32_t filial, bool nova, REG_CF_MESTRE_FILIAL& reg) {
    if (!VeCampo(reg.szUFFilial).empty())
        return S_OK;
    CCFDadosFilial cadastro;
    CF_RETORNA_SE_FALHA(GetConexoes()->LeFilial(filial, &cadastro));
    if (!nova && cadastro.GetEstado().empty())
        return S_OK;
    reg.ulPonteiroFilial = filial;
    InicializaPerfilPAF(cadastro.GetEstado(), reg);
    return S_OK;
}

HRESULT CServidorMestre::GravaMestreFilial(uint32_t filial, const _REG_CF_MESTRE_FILIALPS& mestre) {
    CCFArqBufferMestre tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaGravar(tabela, CF_MARCA_MESTRE, "CServidorMestre::GravaMestreFilial"));
    uint32_t posicao = 0;
    REG_CF_MESTRE_FILIAL reg;
    CF_RETORNA_SE_FALHA(ProcuraFilial(tabela, filial, posicao, reg));
    const REG_CF_MESTRE_FILIAL lida = reg;
    // The discount limits and the settings that point at them are stored together or not at all.
    CCFArqIntencao operacao;
    CF_RETORNA_SE_FALHA(operacao.Inicia(tabela, CF_MARCA_MESTRE));
    CF_RETORNA_SE_FALHA(GravaLimiteDesconto(tabela, mestre, reg));
    PsToReg(mestre, &reg);
    // What the settings do not hold comes from the stored record, and so the seal follows that record's.
    CF_RETORNA_SE_FALHA(posicao == 0 ? tabela.filiais.Grava(posicao, reg)
                                     : tabela.filiais.RegravaAlterado(posicao, lida, reg));
    CF_RETORNA_SE_FALHA(operacao.Conclui());
    return tabela.Conclui();
}

HRESULT CServidorMestre::LeCredenciamentoPAF(uint32_t filial, _REG_CF_CODIGO_PAFPS* credenciamento) {
    CF_RETORNA_SE_FALHA(VerificaInicializado());
    CCFDono<_REG_CF_MESTRE_FILIALPS> mestre;
    CF_RETORNA_SE_FALHA(LeMestreFilial(filial, &mestre, LeituraMestreFilial::Basica));

    CCFArquivos arquivos;
    CF_RETORNA_SE_FALHA(arquivos.Inicializa(GetDadosInicializa()));
    CCFArqRegistros<REG_CF_CREDENCIAMENTO_PAF> arquivo;
    CF_RETORNA_SE_FALHA(arquivo.Abrir(arquivos.GetArqCredenciamentoPAF(), ModoArquivo::Leitura, Criacao::Nunca));
    uint32_t posicao = 0;
    REG_CF_CREDENCIAMENTO_PAF reg;
    const auto doEstado = [&](const auto& lido) { return VeCampo(lido.szUF) == VeCampo(mestre.szUFFilial); };
    CF_RETORNA_SE_FALHA(arquivo.Procura(doEstado, posicao, reg));
    RegToPs(reg, credenciamento);
    return S_OK;
}

HRESULT CServidorMestre::LeParametrosIntegracaoZafirela(_REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELAPS* parametros) {
    CCFArqBufferZafirela tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaLer(tabela));
    // The file may end where its writers stop, short of a whole record. It is made as the table's is: within a read's
    // scope, a missing one reads as its record 0 of zeros.
    CCFArqEx inicio;
    CF_RETORNA_SE_FALHA(
        inicio.Abrir(tabela.parametros.GetNome(), ModoArquivo::Leitura, kBytesGravadosZafirela, Criacao::SeFaltar));
    REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELA reg{};
    CF_RETORNA_SE_FALHA(inicio.Le(0, &reg));
    RegToPs(reg, parametros);
    return S_OK;
}

HRESULT CServidorMestre::GravaParametrosIntegracaoZafirela(const _REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELAPS& parametros) {
    CCFArqBufferZafirela tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaGravar(tabela, CF_MARCA_MESTRE, "CServidorMestre::GravaParametrosIntegracaoZafirela"));
    REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELA reg;
    PsToReg(parametros, &reg);
    CF_RETORNA_SE_FALHA(tabela.parametros.CCFArqEx::GravaRegistroZero(&reg, kBytesGravadosZafirela));
    return tabela.Conclui();
}
