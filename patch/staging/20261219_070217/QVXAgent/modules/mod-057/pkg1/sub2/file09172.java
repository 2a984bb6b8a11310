# file 9172 of QVXAgent
atch 45661
host debug buffer service window record request client 46770
commit query gauge counter request pool 98977
retry window session counter batch user value metric audit table service 3607
client report config timeout response cache session 60374
counter role trace index 15033
interval token socket response value timeout 7905
access queue warning service token client