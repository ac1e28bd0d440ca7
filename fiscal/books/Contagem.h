#pragma once

// The records that open and close the blocks of a tax book, and count their lines. A block is named by the first
// character of its records.

#include "fiscal/paf/CFLinhas.h"

// IND_MOV of an opening record: 0 when the block has lines, 1 when it has none.
int IndicadorMovimento(const CCFLinhas& bloco);

// Puts "|X001|IND_MOV|" before the block's lines.
void AbreBloco(char nome, CCFLinhas& bloco);

// Adds "|X990|n|", which counts itself. Block 0 must already hold record 0000.
void EncerraBloco(char nome, CCFLinhas& bloco);

// Whether record 9990 gets a 9900 line. It is always counted in 9999.
enum class Registro9990 { Listado, Omitido };

// Adds block 9 and record 9999 to a file that has all its other blocks. The 9900 lines come in the order of the
// layouts: block 0, the lettered blocks, the numbered ones.
void EncerraArquivo(CCFLinhas& arquivo, Registro9990 registro9990 = Registro9990::Listado);
