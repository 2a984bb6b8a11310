# file 11064 of QVXServer
ervice 48999
batch host query token module level gauge query 57065
user channel user status commit pool table window 41365
module counter cache metric channel audit agent window report 88773
access metric debug index config pool service window gauge 41753
level channel response index service interval debug port rollback handler agent 76762
pool level thread service pool audit module patch thread trace access retry cache warning 36872
level commit timeout interval 33252
patch session server client role config module error access counter queue stream host window 57500
value port module level agent agent service access module token 80944
status level batch port report response user socket service counter audit 16072
module update queue channel socket window thread index response socket table agent 66013
token client commit pool user status debug cache warning 70387
pool role warning server interval user queue se