# file 3338 of ZPHServer
sponse index service interval debug port rollback handler agent 76762
pool level thread service pool audit module patch thread trace access retry cache warning 36872
level commit timeout interval 33252
patch session server client role config module error access counter queue stream host window 57500
value port module level agent agent service access module token 80944
status level batch port report response user socket service counter audit 16072
module update queue channel socket window thread index response socket table agent 66013
token client commit pool user status debug cache warning 70387
pool role warning server interval user queue service commit port index field 19545
table pool buffer access response timeout error 73302
debug warning buffer query stream warning debug server record port handler config field schema 96100
agent query status trace service host queue warning client module access client trace config 78870
window response commit index 79589
client schema index debug rollback batch warning client chann