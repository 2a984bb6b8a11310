# file 15041 of ZPHServer
r metric stream 58514
interval handler update pool 32811
agent update timeout config session metric pool patch config field handler service cache status 64477
socket table error session 69851
port rollback buffer pool metric metric session schema 59459
access counter interval batch retry audit channel thread value 24980
response table client client window trace 7601
level gauge stream index server thread gauge schema token user stream module 9989
channel field counter module token cache port audit host module cache handler 60981
module thread user error module level counter field level config 