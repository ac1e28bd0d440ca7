#pragma once

class CCFAcesso;
class CCFDadosInicializa;

// What a desktop program does with the company's data files as it opens the company, before it uses any service:
// when they are in an older layout it asks the user, and converts them under the notice that asks them to wait. False
// when the program cannot use the company: the data are newer than the program, the user declined, or the check or the
// conversion failed, which has been shown.
bool VerificaConversaoBaseDados(CCFAcesso& acesso, const CCFDadosInicializa& inicializa);
