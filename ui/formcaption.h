/* The window's caption before the program adds its version: the one place it is kept. Read by the
   form resource and by the web page's build, which shows it as the page's heading before the program
   has started; so only preprocessor lines stand here. */
#ifndef BLOCKCALC_UI_FORMCAPTION_H
#define BLOCKCALC_UI_FORMCAPTION_H

#define BLOCKCALC_FORM_CAPTION "Калькулятор пенобетонных блоков"

#endif
