# file 22438 of QVXAgent
lient queue config role record module channel window pool record table 6991
window schema stream socket port handler gauge audit response port window 65671
batch config service service socket access server retry level 68767
schema value handler table query gauge trace 75664
config response timeout value debug interval agent debug trace role module pool access 69283
debug module index rollback debug session port error 35144
stream access counter patch audit server record 810
audit trace metric error port level socket host pool client client schema 72916
agent warning port handler status retry channel record queue client update module 66185
port request report host rollback buffer