#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Tipos.h"

// Small functions of the screens and devices. The texts of a date are CCFDataEx's; the folders,
// base/settings/Paths.h's.

// The management reports that the program keeps in the fiscal printer.
enum class CFTipoRelatorioGerencial : uint8_t {
    Nenhum = 0,
    DAVsEmitidos = 1,
    MeiosPagamento = 2,
    IdentificacaoPAF = 3,
    Promissoria = 4,
    Parametros = 5,
    DAV = 6,
    DAVOS = 7,
    TEF = 8,
};

// By the name that a printer gives back, which it may have cut or changed in case.
CFTipoRelatorioGerencial GetTipoRelatorioGerencial(std::string_view nome);

// Instalment 0 is the down payment.
std::string GetDescricaoParcela(int32_t parcela);
// Both are empty for an unknown code.
std::string GetDescricaoTipoTributo(uint8_t tipoAliquota);
std::string GetDescricaoPerfilPAF(uint8_t perfil);

// Whether the serial number is that of a printer maker's emulator.
bool EhNumeroSerieEmulador(std::string_view numeroSerie);

// -1 for any other character.
int ValorDigitoHexadecimal(char digito);

uint32_t DataAtual();
std::string FormataDataSemSeparador(uint32_t data);  // ddmmyyyy

// Two decimals without sign or thousands points, cut at the width: "1234,50", or "123450" with `somenteDigitos`.
std::string FormataValorSemSeparador(CURRENCY valor, int largura, bool somenteDigitos);
// Without '.', '/' and '-', cut at the width.
std::string FormataTextoZeros(std::string_view texto, int largura, bool preencher);
// As much of "####.##.##" as the code has digits for.
std::string FormataCodigoNCM(std::string_view codigo);
void SomenteNumerosEVirgula(std::string& texto);

// Rounded; 0 when it does not fit.
uint16_t ConverteTextoParaWord(std::string_view texto);
// The weight or price in a scale's bar code, whose last digits are the decimals.
CURRENCY ConvertePesoCodigoBalanca(std::string_view digitos, int decimais);

// The maker's systems, numbered from 1 as in TipoSistema. Empty, or -1, for one that this program does not know.
std::string GetNomeSistemaPorIndice(int indice);
int GetIndiceNomeSistema(std::string_view nome);
// Gives 0, or the number of the message that says why the folder is empty.
NumeroMensagem GetPathInstalacaoSistema(std::string_view nome, std::string& pasta);

// The company that this user last opened, kept in that section of the user's profile.
bool GravaEmpresaAnterior(std::string_view subChave, std::string_view empresa);
std::string LeEmpresaAnterior(std::string_view subChave);

// 0 when there is no scale.
int32_t GetModeloBalanca();
