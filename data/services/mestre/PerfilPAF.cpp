#include "data/services/mestre/PerfilPAF.h"

#include "base/Texto.h"
#include "data/files/records/RegMestre.h"
#include "data/records/mestre/CFDadosMestreFilial.h"

namespace {

using namespace PerfilPAF;
using Reg = REG_CF_MESTRE_FILIAL;

constexpr struct {
    std::string_view estado;
    uint8_t perfil;
} kPerfis[] = {
    {"AM", W}, {"BA", Z}, {"DF", U}, {"ES", Y}, {"GO", W}, {"MA", W}, {"MS", V},
    {"PB", Y}, {"PE", W}, {"RJ", R}, {"RN", S}, {"RR", W}, {"SC", V}, {"TO", T},
};

// The requirements of trades and features that this program does not serve.
constexpr uint8_t Reg::*kNaoSeAplicam[] = {
    &Reg::ucConfiguracaoPAF_RegistroContaCliente,
    &Reg::ucConfiguracaoPAF_TrocoCartao,
    &Reg::ucConfiguracaoPAF_ConsultaPrecoTotalizacao,
    &Reg::ucConfiguracaoPAF_ConsultaPrecoPV,
    &Reg::ucConfiguracaoPAF_ConsultaPrecoDAV,
    &Reg::ucConfiguracaoPAF_RecomporGT,
    &Reg::ucConfiguracaoPAF_Encerrantes,
    &Reg::ucConfiguracaoPAF_PostosCombustiveis,
    &Reg::ucConfiguracaoPAF_BaresRestaurantes,
    &Reg::ucConfiguracaoPAF_FarmaciaManipulacao,
    &Reg::ucConfiguracaoPAF_EmiteContaCliente,
    &Reg::ucConfiguracaoPAF_TransportePassageiros,
    &Reg::ucConfiguracaoPAF_PostoPedagio,
    &Reg::ucConfiguracaoPAF_EstacionamentoMoteis,
    &Reg::ucConfiguracaoPAF_PrestServCinemasEspetaculos,
};

uint8_t GetPerfil(std::string_view estado) {
    for (const auto& linha : kPerfis) {
        if (linha.estado == estado)
            return linha.perfil;
    }
    return NaoDefinido;
}

void DefineOpcoesFixas(Reg& reg) {
    for (const auto opcao : kNaoSeAplicam)
        reg.*opcao = OpcaoPAF::NaoSeAplica;
    reg.vLimiteTrocoCartao = 0;
    reg.ucConfiguracaoPAF_TipoFuncionamentoRede = TipoFuncionamentoRede::StandAlone;
    reg.ucConfiguracaoPAF_EmitePV = OpcaoPAF::Sim;
    reg.ucConfiguracaoPAF_EmiteDAV = OpcaoPAF::Sim;
    reg.ucConfiguracaoPAF_EmiteDAVOS = OpcaoPAF::Sim;
    reg.ucConfiguracaoPAF_CupomMania = OpcaoPAF::Nao;
    reg.ucConfiguracaoPAF_TrocoEntidade = OpcaoPAF::Nao;
}

void DefineOpcoesDoEstado(std::string_view estado, Reg& reg) {
    reg.ucConfiguracaoPAF_MinasLegal = IgualSemCaixa(estado, "MG");
    reg.ucConfiguracaoPAF_NotaLegal = IgualSemCaixa(estado, "DF");
    reg.ucConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente = IgualSemCaixa(estado, "DF");
    reg.ucConfiguracaoPAF_ParaibaLegal = IgualSemCaixa(estado, "PB");
}

void DefineOpcoesDoPerfil(uint8_t perfil, Reg& reg) {
    reg.ucConfiguracaoPAF_Perfil = perfil;
    reg.ucConfiguracaoPAF_EquipamentoEmissorDAV =
        perfil == Y ? EquipamentoEmissorDAV::ImpressoraFiscal : EquipamentoEmissorDAV::ImpressoraNaoFiscal;
    reg.ucConfiguracaoPAF_NotaManualTelaDiversa = perfil == Y || perfil == Z;
    reg.ucConfiguracaoPAF_NotaManualTelaCupom = !reg.ucConfiguracaoPAF_NotaManualTelaDiversa;
    reg.ucConfiguracaoPAF_ImprimirCodBarrasPV = perfil != Y;
    reg.ucConfiguracaoPAF_EmitirNFe = perfil != R;
    reg.ucConfiguracaoPAF_ImprimirMD5NFeNFCe = perfil != R;
    reg.ucConfiguracaoPAF_EmitirNFCe = perfil == S;
    reg.ucConfiguracaoPAF_BloquearECFRDZPendentes = perfil == S || perfil == V;

    const bool enviaAoFisco = perfil == S || perfil == T || perfil == U || perfil == V;
    reg.ucConfiguracaoPAF_GerarArquivosFISCO = enviaAoFisco;
    reg.ucConfiguracaoPAF_TransmitirRDZAutomaticamente = enviaAoFisco;
    reg.ucConfiguracaoPAF_TransmitirEstoqueAutomaticamente = enviaAoFisco;
}

}  // namespace

void InicializaPerfilPAF(std::string_view estado, REG_CF_MESTRE_FILIAL& reg) {
    GravaCampo(reg.szUFFilial, estado);
    DefineOpcoesFixas(reg);
    DefineOpcoesDoEstado(estado, reg);
    DefineOpcoesDoPerfil(GetPerfil(estado), reg);
}
